#!/bin/sh
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHERO_TESTS=OFF -DHERO_BENCH=OFF >/dev/null
cmake --build "$root/build" --target hero
exec "$root/build/game/hero" "$@"
