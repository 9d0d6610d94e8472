#!/bin/sh
# Plays the whole campaign with the balance bot for a set of seeds, side by side over the CPUs it
# may use, and writes the report: the per-battle table (battles.csv), the plots (PNG), the first
# seed's tables (seed-1.md) and index.md, which shows the plots and names the hardest and the
# easiest battles. Installs what is missing first (scripts/install-deps.sh balance).
# Usage: scripts/balance.sh [--seeds N] [--out DIR]   (defaults: 8 seeds, balance-report/)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=8
out="$root/balance-report"
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) [ $# -ge 2 ] || { echo "usage: $0 [--seeds N] [--out DIR]" >&2; exit 2; }; seeds=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || { echo "usage: $0 [--seeds N] [--out DIR]" >&2; exit 2; }; out=$2; shift 2 ;;
    *) echo "usage: $0 [--seeds N] [--out DIR]" >&2; exit 2 ;;
  esac
done
case "$seeds" in
  '' | *[!0-9]* | 0) echo "$0: --seeds takes a whole number above 0" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" balance
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target assets balance_sim
mkdir -p "$out"
echo "Playing the campaign with $seeds seeds..."
"$build/tools/balance/balance_sim" --assets "$build/assets" --seeds "$seeds" --keep-going --quiet \
  --csv "$out" --out "$out/seed-1.md"
# The bosses' names in the font the game ships when the tree has it; plot.py looks for the
# installed WenQuanYi otherwise.
font=$(find "$build/assets" -iname 'wqy*' -type f 2>/dev/null | head -n 1)
"$root/tools/balance/plot.py" "$out/battles.csv" "$out" --details seed-1.md ${font:+--font "$font"}
echo "balance report: $out/index.md"
