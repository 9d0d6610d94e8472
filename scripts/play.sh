#!/bin/sh
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
# It builds in build/, as the other scripts do, so `cmake --install build` installs what it built.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" play
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target hero assets
exec "$build/game/hero" "$@"
