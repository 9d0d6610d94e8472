#!/bin/sh
# Writes the translations' template, assets/i18n/hero.pot, from the texts the game shows (its code,
# its pictures, its tables and UI files, as hero --pot reads them from the built tree), and brings
# each language's .po up to it with msgmerge when gettext is installed (a PO editor's "update
# from template" does the same). The test run checks that the committed template is current.
# Usage: scripts/update-pot.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
template="$root/assets/i18n/hero.pot"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target hero assets
"$build/game/hero" --pot --assets "$build/assets" >"$template.new"
mv "$template.new" "$template"
echo "update-pot: wrote $template ($(grep -c '^msgid "."' "$template") texts)"
if command -v msgmerge >/dev/null 2>&1; then
  for po in "$root"/assets/i18n/*.po; do
    msgmerge --quiet --update --backup=none "$po" "$template"
    echo "update-pot: merged into $po; translate its new and fuzzy entries"
  done
else
  echo "update-pot: merge it into each assets/i18n/*.po with a PO editor (or install gettext for msgmerge)"
fi
