#!/bin/sh
# Installs the Debian packages the build needs that are not installed yet; safe to run again.
# Usage: scripts/install-deps.sh [play|test|ci|package|balance|web|web-test]
set -eu
kind=${1:-play}

packages="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev zlib1g-dev libfontconfig-dev fonts-wqy-microhei fonts-dejavu-core
  libcairo2-dev libpango1.0-dev libmp3lame-dev"
case "$kind" in
  play) ;;
  # strace: the tests see which thread flushes to disk, and kill the game at chosen calls.
  test) packages="$packages libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool xauth
    desktop-file-utils appstream python3-matplotlib strace" ;;
  ci) packages="$packages libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool xauth clang libclang-rt-14-dev
    desktop-file-utils appstream python3-matplotlib strace" ;;
  # CPack's .deb: dpkg-shlibdeps and dpkg-buildflags (dpkg-dev) give the library dependencies and
  # the hardening flags, file finds the binaries; lintian and the freedesktop validators check it.
  package) packages="$packages dpkg-dev file lintian desktop-file-utils appstream" ;;
  # The balance report's plots (tools/balance/plot.py).
  balance) packages="$packages python3-matplotlib" ;;
  # The browser build: Debian's emscripten, dpkg-dev to unpack source packages, fonttools to
  # cut the Chinese font down to the characters the game shows.
  web) packages="$packages emscripten dpkg-dev fonttools" ;;
  # Its checks in headless Chromium, driven over the debugging protocol.
  web-test) packages="$packages emscripten dpkg-dev fonttools chromium python3-websocket python3-pil" ;;
  *) echo "usage: $0 [play|test|ci|package|balance|web|web-test]" >&2; exit 2 ;;
esac

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "These Debian packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -q
# shellcheck disable=SC2086
$as_root apt-get install -y -q --no-install-recommends $missing
