#!/bin/sh
# The screenshot tour: plays the fixed scripts of scripts/tour/ through every screen, panel and a
# few battle moments, headless, with a fixed seed and clock, and writes their numbered shots
# (01-title.png, 02-title-options.png, ...) and one contact sheet of them all, tour.png, into
# OUT_DIR (default build/tour). Two tours of the same tree give the same pictures. The texts are
# the game's own Chinese unless --language names another language it ships (en), whatever the
# system's language.
# Usage: scripts/tour.sh [--language CODE] [OUT_DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
language=zh
if [ "${1:-}" = "--language" ]; then
  [ $# -ge 2 ] || { echo "tour: --language needs a language code (zh or en)" >&2; exit 2; }
  language=$2
  shift 2
fi
out=${1:-$root/build/tour}
"$root/scripts/install-deps.sh" play
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target hero assets contactsheet
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/[0-9][0-9]-*.png "$out/tour.png"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# segment SCRIPT PROFILE [HERO OPTIONS...]: one run on a fresh data folder holding the profile's
# files (none for a new player); the shots land in OUT_DIR, the script names them.
segment() {
  script=$1 profile=$2
  shift 2
  data="$work/${script%.txt}"
  mkdir -p "$data"
  [ -z "$profile" ] || cp "$root/scripts/tour/profiles/$profile"/*.json "$data/"
  echo "tour: $script"
  (cd "$out" && "$build/game/hero" --headless --assets "${assets:-$build/assets}" --data-dir "$data" --seed 1 \
    --clock "2024-03-09 10:00:00" --language "$language" --trace "$data/trace.json" --script "$root/scripts/tour/$script" "$@" \
    >"$data/hero.log" 2>&1) || { cat "$data/hero.log" >&2; echo "tour: $script failed" >&2; exit 1; }
  if grep -q '"missing-asset"' "$data/trace.json"; then
    echo "tour: $script: pictures or sounds are missing:" >&2
    grep '"missing-asset"' "$data/trace.json" >&2
  fi
}

# The built tree with the last stage's map holding only its go-on arrow (everything else linked):
# the stage is won at once and its arrow leads to the campaign's end.
treeWithAnEmptyLastStage() {
  tree="$work/assets"
  mkdir -p "$tree/map"
  for entry in "$build/assets"/*; do [ "$(basename "$entry")" = map ] || ln -s "$entry" "$tree/"; done
  for entry in "$build/assets/map"/*; do [ "$(basename "$entry")" = map63.tmx ] || ln -s "$entry" "$tree/map/"; done
  grep -v 'name="enemy"\|name="boss"' "$build/assets/map/map63.tmx" >"$tree/map/map63.tmx"
  echo "$tree"
}

segment town.txt town
segment city.txt veteran --level 100
segment fall.txt "" --level 110
segment boxes.txt veteran --level 20
# The last segment plays on that tree: segment() takes ${assets} when it is set.
assets=$(treeWithAnEmptyLastStage)
segment ending.txt veteran --level 63

"$build/tools/contactsheet/contactsheet" --sheet "$out/tour.png" "$out"/[0-9][0-9]-*.png
echo "tour: $(ls "$out"/[0-9][0-9]-*.png | wc -l) shots and the contact sheet $out/tour.png"
