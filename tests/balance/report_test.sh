#!/bin/sh
# The balance report on a tiny campaign (three stages, a city with its boss the hero is too weak for,
# two seeds): the simulator's CSV has its header and one row per battle and seed, in seed and
# battle order, and is the same whether the two seeds play in two processes or one after the
# other in one (the game starts afresh between them); the plotting script draws its PNGs and an
# index.md that shows them.
# Usage: report_test.sh BALANCE_SIM ASSETS PLOT_SCRIPT WORK_DIR. Exit 77 (skipped) without matplotlib.
set -u
sim=$1
assets=$2
plot=$3
work=$4
fail() {
  echo "FAILED: $1"
  exit 1
}
rm -rf "$work"
mkdir -p "$work"
tiny() {
  "$sim" --assets "$assets" --stages 2-4 --cities 0 --seeds 2 --retries 0 --keep-going --quiet "$@"
}
tiny --jobs 2 --csv "$work/two" || fail "balance_sim with two processes"
tiny --jobs 1 --csv "$work/one" || fail "balance_sim with both seeds in one process"
csv="$work/two/battles.csv"
cmp -s "$csv" "$work/one/battles.csv" || fail "the table of two seeds in one process differs from two processes'"

header=$(head -n 1 "$csv")
for column in seed battle name boss won tries level_in level_out enemy_level hp_lost hp_lost_share clear_s \
  gold_gained ingots_gained items_gained gold_held ingots_held; do
  echo ",$header," | grep -q ",$column," || fail "no column $column in: $header"
done
rows=$(tail -n +2 "$csv" | cut -d, -f1,3 | tr '\n' ';')
expected="1,stage 2;1,stage 3;1,stage 4;1,city 0;2,stage 2;2,stage 3;2,stage 4;2,city 0;"
[ "$rows" = "$expected" ] || fail "rows by seed and battle: $rows, expected $expected"

"$plot" "$csv" "$work/report"
status=$?
[ "$status" -eq 77 ] && exit 77
[ "$status" -eq 0 ] || fail "plot.py exited with $status"
for png in level hp_lost clear_time retries economy; do
  file="$work/report/$png.png"
  [ "$(head -c 8 "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png.png is not a PNG"
  grep -q "($png.png)" "$work/report/index.md" || fail "index.md does not show $png.png"
done
grep -q "city 0" "$work/report/index.md" || fail "index.md does not list the lost city"
echo "report: $work/report/index.md"
