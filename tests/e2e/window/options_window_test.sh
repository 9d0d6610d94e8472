#!/bin/bash
# The options' window settings on a real window under a virtual X display: the scale buttons
# resize the window at once, and the next start opens the window as it was left. Clicked and
# pressed with real mouse and key events from outside the process. The display has no window
# manager, which is what puts a window in full screen: full screen is switched on by the page and
# off by F11, each kept, and the window must come back at its scale.
# Usage: options_window_test.sh HERO_BINARY ASSET_DIR
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
hero=$1
assets=$2

trace_hidden='"event":"(spawn|sound|save)"'
. "$(dirname "$0")/virtual_display.sh" 2048x1400

start_game() {
  start_hero
  measure
}
# The window's size now, in $width and $height.
measure() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH
  height=$HEIGHT
}
# Whether the window is WxH now.
sized() {
  measure
  [ "${width}x${height}" = "$1" ]
}
# Waits until the window is WxH.
expect_size() { await "the window at $1 ($2)" sized "$1"; }

start_game
expect_size 960x640 "the first start"
wait_for '"name":"title"' "the title"
click 904 584
wait_for '"name":"OptionsLayer","open":true' "the options"
click 430 222
wait_for '"key":"opt.scale","value":200' "the 2x scale kept"
expect_size 1920x1280 "at 2x"
click 330 222
expect_size 1440x960 "at 1.5x"
click 330 282
wait_for '"key":"opt.fullscreen","value":true' "full screen kept"
# F11 switches back, and that is kept as well.
xdotool key --window "$window" F11
wait_for '"key":"opt.fullscreen","value":false' "the window kept"
expect_size 1440x960 "back in a window"
# Esc closes the options; then the game is stopped and started again.
xdotool key --window "$window" Escape
wait_for '"name":"OptionsLayer","open":false' "the options closed"
kill "$hero_pid"
wait "$hero_pid" 2>/dev/null
hero_pid=""

start_game
expect_size 1440x960 "the next start"
echo "ok: scale and full screen at once and at the next start"
