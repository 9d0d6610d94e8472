#!/bin/sh
# Builds the Debian package of the game from a clean build folder of its own (build-package/),
# with Debian's hardening flags, checks it (lintian: no errors; the desktop entry and the AppStream
# metadata as installed: the freedesktop validators) and prints where the .deb is. Installs what
# is missing first (scripts/install-deps.sh package).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
build="$root/build-package"
"$root/scripts/install-deps.sh" package
rm -rf "$build"
# Debian's flags for a package, every hardening feature on (fortified functions, full RELRO with
# immediate binding, stack protector, PIE); CMake reads CFLAGS, CXXFLAGS and LDFLAGS, not CPPFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CFLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DHERO_DEB=ON -DHERO_TESTS=OFF -DHERO_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls "$build"/*.deb)

echo "package: checking $(basename "$deb")"
lintian --display-level '>=warning' "$deb" >lintian.log 2>&1 || true
cat lintian.log
if grep -q '^E: ' lintian.log; then
  echo "package: lintian reports errors (above)" >&2
  exit 1
fi
contents="$build/contents"
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$contents"/usr/share/metainfo/*.metainfo.xml >appstream.log 2>&1 ||
  { cat appstream.log; echo "package: the AppStream metadata does not validate" >&2; exit 1; }
echo "package: $deb"
