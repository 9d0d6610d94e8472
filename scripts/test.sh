#!/bin/sh
# Builds everything and runs every test. With --sanitize: the same tests in a build with the
# address and undefined-behaviour sanitizers (leak checks on), plus a bounded run of every fuzz target.
# With --web: builds the page (scripts/web.sh) and runs its checks in headless Chromium
# (tests/web/browser_checks.py; pictures and what they compared in build-web/checks/).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = "--web" ]; then
  "$root/scripts/install-deps.sh" web-test
  "$root/scripts/web.sh"
  rm -rf "$root/build-web/checks"
  exec /usr/bin/python3 "$root/tests/web/browser_checks.py" "$root/build-web/site" "$root/build-web/host/game/hero" \
    "$root/build-web/assets" --out "$root/build-web/checks"
fi
if [ "${1:-}" = "--sanitize" ]; then
  "$root/scripts/install-deps.sh" ci
  build="$root/build-sanitize"
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHERO_SANITIZE=ON -DHERO_FUZZ=ON -DHERO_BENCH=OFF >/dev/null
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  "$root/scripts/install-deps.sh" test
  build="$root/build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$jobs"
cd "$build"
# No tests at all (GoogleTest missing at configure time) is a failure, not a pass.
ctest --output-on-failure -j "$jobs" --timeout 900 --no-tests=error
if [ "${1:-}" = "--sanitize" ]; then
  # A bounded run of every fuzz target (seed corpus replayed first); a finding fails the run.
  "$root/scripts/fuzz.sh" 40 2 "$build"
fi
