#!/bin/sh
# Runs the benchmarks and prints each figure as a ratio: the scene graph against plain SDL for
# the same sprites, widgets in a scroll view against the same widgets on a page, and a step's
# time against the 16.7 ms frame budget.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target bench_all
for program in "$root"/build/bench/*Bench; do
  "$program" --benchmark_format=csv 2>/dev/null | awk -F, '
    /^"BM_/ {
      gsub(/"/, "", $1); split($1, part, "/"); name = part[1]; n = part[2]
      t = $4; if ($5 == "us") t = t / 1000; else if ($5 == "ns") t = t / 1e6; else if ($5 == "s") t = t * 1000
      time[name "/" n] = t; names[name] = 1; sizes[n] = 1
    }
    END {
      for (n in sizes) if (("BM_SceneGraphSprites/" n) in time && ("BM_PlainSdlSprites/" n) in time)
        printf "sprites N=%-6s scene graph / plain SDL = %.2f\n", n, time["BM_SceneGraphSprites/" n] / time["BM_PlainSdlSprites/" n]
      for (k in time) if (k ~ /^BM_WidgetsInScrollView/) {
        split(k, part, "/"); page = "BM_WidgetsOnAPage/" part[2]
        if (page in time) printf "%-40s / on a page = %.2f\n", k, time[k] / time[page]
      }
      for (k in time) if (k !~ /Sprites/) printf "%-40s %.3f of the 16.7 ms budget\n", k, time[k] / (1000 / 60)
    }'
done
