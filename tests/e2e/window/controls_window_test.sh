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

# 12 seconds of stage 0 at 60 frames a second; the shots show the knob pushed and the swing.
script="$work/shots.txt"
: >"$script"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  for frame in 150 200 250 300 350 400 450; do echo "$frame shot $shots/window-$frame.png" >>"$script"; done
fi
# The display and audio libraries a window loads keep allocations past exit that are not ours;
# memory is checked by the headless runs.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$hero" --level 0 --seed 4 --frames 720 --window 960x640 --assets "$assets" --data-dir "$work" \
  --trace "$trace" --script "$script" --record "$work/window.replay" >"$work/hero.log" 2>&1 &
hero_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^hero$' | head -1)
[ -n "$window" ] || fail "no game window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 2  # the battle is up and the hero past its first half second

# Window points: design (x, y) is (x, 640 - y) from the window's top-left corner.
at() { xdotool mousemove --window "$window" "$1" $((640 - $2)); }
at 135 135
xdotool mousedown 1
for x in 150 170 190 210 235; do
  at "$x" 135
  sleep 0.05
done
sleep 0.5
xdotool mouseup 1
sleep 0.6
at 900 65
xdotool click 1
sleep 0.8
xdotool key --window "$window" Escape
sleep 0.8
xdotool key --window "$window" Escape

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
