#!/bin/sh
# Builds everything and runs every test. With --sanitize: the same tests in a build with the
# address and undefined-behaviour sanitizers (leak checks on), plus a bounded fuzzing run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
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
ctest --output-on-failure -j "$jobs" --timeout 900
if [ "${1:-}" = "--sanitize" ]; then
  # A bounded run of the save-file and table fuzzer; a finding fails the run.
  mkdir -p corpus-data
  tests/fuzz/data_fuzz -max_total_time=60 -print_final_stats=1 corpus-data "$root/tests/fuzz/corpus/data" 2>fuzz.log \
    || { tail -50 fuzz.log; exit 1; }
  grep -E "stat::number_of_executed_units" fuzz.log || true
  # The same for the UI description loader and the widgets it builds.
  mkdir -p corpus-ui
  tests/fuzz/ui_fuzz -max_total_time=30 -print_final_stats=1 -dict="$root/tests/fuzz/ui.dict" \
    corpus-ui "$root/tests/fuzz/corpus/ui" 2>ui-fuzz.log || { tail -50 ui-fuzz.log; exit 1; }
  grep -E "stat::number_of_executed_units" ui-fuzz.log || true
fi
