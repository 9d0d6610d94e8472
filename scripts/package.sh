#!/bin/sh
# Builds the Debian package of the game from a clean build folder of its own (build-package/)
# and prints where the .deb is. Installs what is missing first (scripts/install-deps.sh package).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
build="$root/build-package"
"$root/scripts/install-deps.sh" package
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DHERO_TESTS=OFF -DHERO_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls "$build"/*.deb)
echo "package: $deb"
