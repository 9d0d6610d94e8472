#!/bin/sh
# Runs every fuzz target of a sanitizer build for a bounded time, two at a time: each target
# <name>_fuzz starts from its seed corpus tests/fuzz/corpus/<name>/ (replayed first), with the
# dictionary tests/fuzz/<name>.dict when there is one, and keeps
# what it finds in <build>/corpus-<name>/. A crash, a leak or a report of the sanitizers fails
# the run; its input is left in <build>/fuzz-<name>/ to be added to the seed corpus once fixed.
# Usage: scripts/fuzz.sh [SECONDS_EACH [PARALLEL [BUILD_DIR [NAME...]]]] (no names: every target)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-40}
parallel=${2:-2}
build=${3:-$root/build-sanitize}
[ $# -gt 3 ] && shift 3 && only=" $* " || only=""
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_one() {
  name=$1
  mkdir -p "$build/corpus-$name" "$build/fuzz-$name"
  dict=""
  [ -f "$root/tests/fuzz/$name.dict" ] && dict="-dict=$root/tests/fuzz/$name.dict"
  # The target's own output (the readers' log lines) is closed; libFuzzer still reports.
  # shellcheck disable=SC2086
  if "$build/tests/fuzz/${name}_fuzz" $dict -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=2 \
      -artifact_prefix="$build/fuzz-$name/" "$build/corpus-$name" "$root/tests/fuzz/corpus/$name" \
      >"$build/fuzz-$name.log" 2>&1; then
    runs=$(grep -E "stat::number_of_executed_units" "$build/fuzz-$name.log" | awk '{print $2}')
    echo "fuzz $name: $runs runs in ${seconds}s, no finding"
  else
    echo "fuzz $name: FINDING (input in $build/fuzz-$name/)"
    tail -40 "$build/fuzz-$name.log"
    return 1
  fi
}

status=0
pids=""
for corpus in "$root"/tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  [ -z "$only" ] || case "$only" in *" $name "*) ;; *) continue ;; esac
  [ -x "$build/tests/fuzz/${name}_fuzz" ] || { echo "fuzz $name: no target built, skipped"; continue; }
  run_one "$name" &
  pids="$pids $!"
  if [ "$(echo $pids | wc -w)" -ge "$parallel" ]; then
    for pid in $pids; do wait "$pid" || status=1; done
    pids=""
  fi
done
for pid in $pids; do wait "$pid" || status=1; done
exit $status
