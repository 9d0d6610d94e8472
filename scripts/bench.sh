#!/bin/sh
# Runs the benchmarks and prints each figure as a ratio: the scene graph against SDL's own calls
# for the same sprites, widgets in a scroll view against the same widgets on a page, and times
# as shares of the 16.67 ms frame budget (1.00 = one frame).
# Machines differ and are noisy: compare runs made one after another on the same machine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target bench_all
bench="$root/build/bench"

# Google Benchmark's CSV, one family at a time (each family has its own counters), turned into
# "name<TAB>column=value..." lines. Labels hold no commas, so a plain split is enough.
rows() {
  "$1" --benchmark_format=csv --benchmark_filter="$2" 2>/dev/null | awk -F, '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); column[i] = $i }; next }
    /^"BM_/ {
      gsub(/"/, "")
      t = $4; if ($5 == "us") t /= 1000; else if ($5 == "ns") t /= 1e6; else if ($5 == "s") t *= 1000
      line = $1 "\tms=" t
      for (i = 6; i <= NF; ++i) if ($i != "") line = line "\t" column[i] "=" $i
      print line
    }'
}
value() { printf '%s\n' "$1" | tr '\t' '\n' | sed -n "s/^$2=//p"; }

# Each sprite case against its fair baseline, measured turn and turn about: the median ratio of
# the pairs and their spread (10th to 90th percentile); above 1 the engine is the slower.
rows "$bench/EngineBench" 'Sprites' | while IFS= read -r row; do
  name=${row%%	*}
  look=$(printf '%s' "$name" | sed -n 's/.*look:\([0-9]*\).*/\1/p')
  n=$(printf '%s' "$name" | sed -n 's/.*n:\([0-9]*\).*/\1/p')
  case "$name" in
    *AgainstSdlsFlip*) against="SDL flipping each copy" ;;
    *) case $look in 0) against="SDL's copy" ;; 1) against="SDL's copy of a mirrored twin" ;;
                     2) against="SDL's rotation, nearest texel" ;; *) against="SDL's faded copy" ;; esac ;;
  esac
  awk -v look="$look" -v n="$n" -v against="$against" -v r="$(value "$row" ratio)" -v lo="$(value "$row" ratio_p10)" \
      -v hi="$(value "$row" ratio_p90)" -v g="$(value "$row" graph_ms)" -v p="$(value "$row" sdl_ms)" 'BEGIN {
    split("upright mirrored rotated alpha-faded", names, " ")
    printf "sprites %-11s N=%-6d scene graph / %-31s = %.2f (%.2f to %.2f)   %.3f ms against %.3f ms\n",
           names[look + 1], n, against, r, lo, hi, g, p }'
done

rows "$bench/EngineBench" 'LogicStep' | while IFS= read -r row; do
  n=${row%%	*}; n=${n##*/}
  awk -v n="$n" -v ms="$(value "$row" ms)" 'BEGIN { printf "logic step, %d nodes with actions   %.4f of the budget\n", n, ms / (1000 / 60) }'
done

rows "$bench/UiBench" 'Widgets' | awk -F'\t' '
  { split($1, part, "/"); sub("ms=", "", $2); time[part[1]] = $2 }
  END {
    for (k in time) if (k ~ /^BM_WidgetsInScrollView/ && "BM_WidgetsOnAPage" in time)
      printf "%-40s / on a page = %.2f\n", k, time[k] / time["BM_WidgetsOnAPage"]
  }'

rows "$bench/BattleBench" 'BM_Fight' | while IFS= read -r row; do
  awk -v label="$(value "$row" label)" \
      -v lp50="$(value "$row" logic_p50)" -v lp99="$(value "$row" logic_p99)" -v lmax="$(value "$row" logic_max)" \
      -v dp50="$(value "$row" draw_p50)" -v dp99="$(value "$row" draw_p99)" -v dmax="$(value "$row" draw_max)" \
      'BEGIN { printf "fight, %-34s logic p50 %.4f p99 %.4f max %.4f   draw p50 %.3f p99 %.3f max %.3f of the budget\n",
               label, lp50, lp99, lmax, dp50, dp99, dmax }'
done

rows "$bench/BattleBench" 'StageLoad' | while IFS= read -r row; do
  awk -v label="$(value "$row" label)" -v share="$(value "$row" of_budget)" \
      'BEGIN { printf "stage load, %-15s %.2f of the budget\n", label, share }'
done
