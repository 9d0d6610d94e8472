#!/bin/bash
# The window on a 1280 × 800 virtual X display with no window manager: a kept scale of 1.5 ×
# (1440 × 960) does not fit, so the window opens at the largest scale that does, wholly on the
# screen; F11 fills the display and gives the window back its place, with nobody to act on the
# desktop's full-screen request; a kept full screen starts filling it; and the window carries the
# desktop entry's class, so a dock ties it to its launcher.
# Usage: display_fit_window_test.sh HERO_BINARY ASSET_DIR APP_ID
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
hero=$1
assets=$2
app_id=$3

. "$(dirname "$0")/virtual_display.sh" 1280x800

start_game() {  # SETTINGS_JSON
  printf '%s' "$1" >"$work/settings.json"
  start_hero
  [ "$(xdotool search --classname "^$app_id\$" | head -1)" = "$window" ] || fail "the window's class is not $app_id"
}
stop_game() {
  kill "$hero_pid"
  wait "$hero_pid" 2>/dev/null
  hero_pid=""
}
# Whether the window stands at X,Y and is WxH now.
placed() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X,$Y ${WIDTH}x$HEIGHT" = "$1,$2 $3" ]
}
expect_place() { await "the window at $1,$2 and $3 ($4)" placed "$1" "$2" "$3"; }  # X Y WxH WHAT

start_game '{"opt.scale":150}'
expect_place 160 80 960x640 "1.5x does not fit 1280x800: 1x, centred"
xdotool key --window "$window" F11
expect_place 0 0 1280x800 "F11 fills the display"
xdotool key --window "$window" F11
expect_place 160 80 960x640 "F11 again: back where it stood"
stop_game

start_game '{"opt.fullscreen":true}'
expect_place 0 0 1280x800 "a kept full screen at the start"
stop_game
echo "ok: the window fits the display, fills it on F11 and carries the class $app_id"
