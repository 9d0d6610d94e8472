#!/bin/sh
# Installs the build into a temporary prefix and starts the installed game from an unrelated
# working folder with no --assets: it must find its own tree under share/hero and draw the
# same title picture as the binary of the build tree (which finds the build's tree), with no
# asset missing. Only the game and what a desktop needs to list it may be installed.
# Usage: install_run_test.sh BUILD_DIR BUILT_HERO APP_ID
set -u
build=$1
built_hero=$2
app_id=$3

. "$(dirname "$0")/../support/temp_folder.sh"
make_work install
fail() {
  echo "FAIL: $*"
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }

# Everything but the asset tree, by name; the tree itself must hold a whole game.
cat >"$work/expected" <<LIST
bin/hero
share/applications/$app_id.desktop
share/icons/hicolor/128x128/apps/hero.png
share/icons/hicolor/256x256/apps/hero.png
share/icons/hicolor/48x48/apps/hero.png
share/icons/hicolor/64x64/apps/hero.png
share/icons/hicolor/scalable/apps/hero.svg
share/man/man6/hero.6.gz
share/metainfo/$app_id.metainfo.xml
LIST
(cd "$prefix" && find . -type f ! -path './share/hero/*' | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed"
diff "$work/expected" "$work/installed" || fail "the prefix holds other files than the game's (above)"
[ -f "$prefix/share/hero/ui/skillsconfig.json" ] || fail "no asset tree under share/hero"
[ ! -e "$prefix/share/hero/desktop" ] || fail "the icons' folder was installed with the game's assets"
grep -qx "StartupWMClass=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the entry names no window class"

# Where they lie installed, the metadata's launchable names the installed entry.
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 || { cat "$work/tree.log"; fail "validate-tree"; }
fi

# Run both from a folder that holds no assets, each with a fresh data folder.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || fail "cd"
run() {  # NAME BINARY
  XDG_DATA_HOME="$work/data-$1" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    "$2" --headless --frames 30 --seed 7 --screenshot "$work/$1.png" >"$work/$1.log" 2>&1 \
    || { cat "$work/$1.log"; fail "$1 run exited with an error"; }
  if grep -E "missing asset|no asset tree" "$work/$1.log"; then fail "$1 run did not find its assets"; fi
  [ -s "$work/$1.png" ] || fail "$1 run wrote no screenshot"
}
run built "$built_hero"
run installed "$prefix/bin/hero"
cmp -s "$work/built.png" "$work/installed.png" || fail "the installed game's title differs from the build's"
echo "installed into $prefix: the title picture matches the build's"
