#!/bin/bash
# The real window under a virtual X display, played with real mouse and key events from
# outside the process: a drag on the stick makes the hero run, a click on attack swings, Esc
# pauses and Esc goes on. The game's trace tells what happened. The run is recorded, and its
# replay without a window must give the same trace.
# Usage: controls_window_test.sh HERO_BINARY ASSET_DIR [SHOT_DIR]
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
hero=$1
assets=$2
shots=${3:-}

trace_hidden='"spawn"'  # enemies appearing, left out of the trace shown on a failure
. "$(dirname "$0")/virtual_display.sh" 1280x800

# Stage 0, ended from here once the last input has been seen (at the latest after 60 s). The
# script keeps a picture of frame 40: once it is written, the hero's first half second, in which
# he cannot swing, is over. With SHOT_DIR it keeps frames 150 to 450 as well, and the finger
# stays on the stick until the first of them is written, so that it shows the knob pushed.
echo "40 shot $work/frame-40.png" >>"$script"
last_shot=""
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  for frame in 150 200 250 300 350 400 450; do echo "$frame shot $shots/window-$frame.png" >>"$script"; done
  rm -f "$shots"/window-*.png
  last_shot="$shots/window-450.png"
fi
start_hero --level 0 --seed 4 --frames 3600 --window 960x640 --record "$work/window.replay"
wait_for '"name":"battle"' "the battle"

# Window points: design (x, y) is (x, 640 - y) from the window's top-left corner.
# Each xdotool command's events reach the game in order, so a button follows the pointer's move.
at() { xdotool mousemove --window "$window" "$1" $((640 - $2)) "${@:3}"; }
at 135 135 mousedown 1
for x in 150 170 190 210 235; do at "$x" 135; done
wait_for '"file":"run.mp3"' "the hero running"
[ -z "$last_shot" ] || await "the first shot" test -s "$shots/window-150.png"
xdotool mouseup 1
await "frame 40" test -s "$work/frame-40.png"
at 900 65 click 1
wait_for '"file":"attack2.mp3"' "the swing"
xdotool key --window "$window" Escape
wait_for '"event":"music-pause"' "the pause"
xdotool key --window "$window" Escape
wait_for '"event":"music-resume"' "the battle going on"
[ -z "$last_shot" ] || await "the last shot" test -s "$last_shot"
# Asked to quit as the window's close button asks, the game ends the run and writes the recording.
kill -TERM "$hero_pid"
wait "$hero_pid"
status=$?
hero_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"

frame_of() { grep "$1" "$trace" | head -1 | sed 's/.*"frame":\([0-9]*\).*/\1/'; }
run=$(frame_of '"file":"run.mp3"')
swing=$(frame_of '"file":"attack2.mp3"')
paused=$(frame_of '"event":"music-pause"')
resumed=$(frame_of '"event":"music-resume"')
[ -n "$run" ] || fail "the drag on the stick did not make the hero run"
[ -n "$swing" ] || fail "the click on attack did not swing"
[ "$swing" -gt "$run" ] || fail "the swing ($swing) came before the run ($run)"
[ -n "$paused" ] || fail "Esc did not pause the battle"
[ -n "$resumed" ] || fail "the second Esc did not resume the battle"
[ "$resumed" -gt "$paused" ] && [ "$paused" -gt "$swing" ] || fail "pause $paused, resume $resumed, swing $swing out of order"
grep -q '"missing-asset"' "$trace" && fail "pictures or sounds are missing"
grep -q ' down 135 135$' "$work/window.replay" || fail "the recording lacks the finger on the stick: $(head -30 "$work/window.replay")"
# Headless, as the other headless runs: without the display (whose libraries keep allocations).
replayed=$(env -u DISPLAY "$hero" --headless --no-draw --assets "$assets" --data-dir "$work/replayed" --trace "$work/replayed.jsonl" \
  --replay "$work/window.replay" --expect "$trace" 2>&1)
[ "$replayed" = identical ] || fail "the replay of the window's run differs: $replayed"
echo "ok: run at frame $run, swing at $swing, paused at $paused, resumed at $resumed;" \
  "replayed identically from $(grep -cv '^#' "$work/window.replay") recorded lines"
