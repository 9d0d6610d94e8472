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
  printf 'fight, %s (medians of 5 fights; p99 and max from least to most)\n' "$(value "$row" label)"
  for what in logic draw frame; do
    awk -v what="$what" -v p50="$(value "$row" ${what}_p50)" -v p99="$(value "$row" ${what}_p99)" \
        -v max="$(value "$row" ${what}_max)" -v p99lo="$(value "$row" ${what}_p99_lo)" -v p99hi="$(value "$row" ${what}_p99_hi)" \
        -v maxlo="$(value "$row" ${what}_max_lo)" -v maxhi="$(value "$row" ${what}_max_hi)" \
        'BEGIN { printf "  %-6s p50 %.3f  p99 %.3f (%.3f to %.3f)  max %.3f (%.3f to %.3f) of the budget\n",
                 what, p50, p99, p99lo, p99hi, max, maxlo, maxhi }'
  done
  printf '  heap blocks asked for a frame (the whole process): logic %s, drawing %s\n' \
    "$(value "$row" logic_blocks)" "$(value "$row" draw_blocks)"
done

rows "$bench/BattleBench" 'StageLoad' | while IFS= read -r row; do
  awk -v label="$(value "$row" label)" -v share="$(value "$row" of_budget)" \
      'BEGIN { printf "stage load, %-15s %.2f of the budget\n", label, share }'
done

rows "$bench/PageBench" 'PageOpen' | while IFS= read -r row; do
  awk -v label="$(value "$row" label)" -v first="$(value "$row" first)" -v firstMax="$(value "$row" first_max)" \
      -v later="$(value "$row" later)" -v laterMax="$(value "$row" later_max)" \
      'BEGIN { printf "page open, %-13s first %.2f (at most %.2f)  later %.2f (at most %.2f) of the budget\n",
               label, first, firstMax, later, laterMax }'
done

# The real binary's memory over a long chain of battles in one process (fifty stages through
# their go-on arrows; every city the world map shows, each from the town and back), against the
# heaviest of the same battles played alone, reached the same way from a fresh process.
for family in ChainedBattles CitiesFromTheTown; do
  rows "$bench/ChainMemoryBench" "$family" | while IFS= read -r row; do
    awk -v label="$(value "$row" label)" -v chain="$(value "$row" chain_MiB)" -v alone="$(value "$row" heaviest_MiB)" \
        -v level="$(value "$row" heaviest_level)" -v ratio="$(value "$row" ratio)" \
        'BEGIN { printf "memory, %s: peak %.1f MiB, the heaviest alone (level %d) %.1f MiB, %.3f of it\n",
                 label, chain, level, alone, ratio }'
  done
done

# The real binary's frames beside the benchmark's: headless and drawn, a veteran's scripted fight
# through the thickest battles (walking into the crowd, swinging both ways, a skill now and then),
# three runs of 600 frames each; each frame's logic (input and step), drawing and whole time from
# --frame-times, as p50, p99 and max shares of the budget (medians of the runs, and the spread).
fight_script=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$fight_script" "$data"' EXIT
{
  echo "5 key Right down"; echo "125 key Right up"
  frame=130
  while [ $frame -lt 590 ]; do
    echo "$frame key J down"; echo "$((frame + 1)) key J up"
    [ $((frame % 150)) -eq 10 ] && { echo "$((frame + 5)) key 1 down"; echo "$((frame + 6)) key 1 up"; }
    [ $((frame % 60)) -eq 10 ] && { echo "$((frame + 8)) key Left down"; echo "$((frame + 9)) key Left up"; }
    [ $((frame % 60)) -eq 40 ] && { echo "$((frame + 8)) key Right down"; echo "$((frame + 9)) key Right up"; }
    frame=$((frame + 15))
  done
} >"$fight_script"
for level in 130 124 61; do
  for run in 1 2 3; do
    rm -rf "$data"/*
    cp "$root/scripts/tour/profiles/veteran"/*.json "$data/"
    "$root/build/game/hero" --headless --level "$level" --frames 600 --seed "$run" --script "$fight_script" \
      --data-dir "$data" --frame-times "$data/times.$run" >/dev/null 2>&1
    cp "$data/times.$run" "$fight_script.$level.$run"
  done
  for column in 1 2 3; do
    for run in 1 2 3; do
      tail -n +2 "$fight_script.$level.$run" | awk -v c=$column '{ print $c / (1000 / 60) }' | sort -g |
        awk '{ v[NR] = $1 } END { printf "%f %f %f\n", v[int((NR - 1) * 0.5) + 1], v[int((NR - 1) * 0.99) + 1], v[NR] }'
    done | awk -v level="$level" -v c=$column '
      function order(a, n,   i, j, t) { for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
      { p50[NR] = $1; p99[NR] = $2; max[NR] = $3 }
      END { order(p50, NR); order(p99, NR); order(max, NR); split("logic draw frame", what, " ")
            printf "binary, level %-4d %-6s p50 %.3f  p99 %.3f (%.3f to %.3f)  max %.3f (%.3f to %.3f) of the budget\n",
                   level, what[c], p50[2], p99[2], p99[1], p99[3], max[2], max[1], max[3] }'
  done
  rm -f "$fight_script.$level".*
done
