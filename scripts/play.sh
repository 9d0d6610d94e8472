#!/bin/sh
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" play
build="$root/build-play"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHERO_TESTS=OFF -DHERO_BENCH=OFF >/dev/null
cmake --build "$build" --target hero assets
exec "$build/game/hero" "$@"
