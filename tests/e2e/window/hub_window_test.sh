#!/bin/bash
# The way from the title through the town into a stage and a city battle, in a real window
# under a virtual X display, clicked through with real mouse and key events from outside the
# process. The window is not the design size, so every click goes through the stretch.
# Usage: hub_window_test.sh HERO_BINARY ASSET_DIR [WxH]
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
hero=$1
assets=$2
size=${3:-1440x960}
width=${size%x*}
height=${size#*x}

trace_hidden='"event":"(spawn|sound|setting|save)"'
. "$(dirname "$0")/virtual_display.sh" 1600x1200

start_hero --seed 4 --window "$size"

wait_for '"name":"title"' "the title"
click 480 120
wait_for '"name":"town"' "the town"
click 610 50
wait_for '"name":"CNormalFb","open":true' "the stage select"
click 122 436
wait_for '"name":"FuBeninfo","open":true' "the information panel of stage 0"
click 480 207
wait_for '"level":0' "battle 0"
wait_for '"transition-end"' "the fade into battle 0"
xdotool key --window "$window" Escape
wait_for '"music-pause"' "the pause"
click 480 190
wait_for '"name":"town"' "the town again" 2
click 910 50
wait_for '"name":"GameMapLayer","open":true' "the world map"
click 100 426
wait_for '"name":"CMapInfoLayer","open":true' "the popup of city 0"
xdotool key --window "$window" Escape
wait_for '"name":"CMapInfoLayer","open":false' "Esc closing the popup"
click 100 426
wait_for '"name":"CMapInfoLayer","open":true' "the popup of city 0 again" 2
click 480 200
wait_for '"level":100' "battle 100"
wait_for '"transition-end"' "the fade into battle 100" 2

kill "$hero_pid" 2>/dev/null
wait "$hero_pid" 2>/dev/null
hero_pid=""
grep -q '"missing-asset"' "$trace" && fail "pictures or sounds are missing"
towns=$(grep -c '"name":"town"' "$trace")
[ "$towns" -eq 2 ] || fail "expected the town twice, saw it $towns times"
echo "ok: title, town, stage 0, town, world map, city 0 in a $size window"
