# Sourced by the window tests: skips (exit 77) without Xvfb or xdotool, makes the work folder
# $work, starts a virtual display of its own (DISPLAY set, silent audio), and on exit stops the
# game ($hero_pid) and the display, and removes the folder (kept and named when the test failed).
# fail MESSAGE prints the window's place and size, the trace ($trace) without the lines matching
# $trace_hidden (an extended regex) and the game's output, and exits 1.
# Nothing here sleeps for a fixed time: every wait polls for what it waits for (a trace line, a
# file, the window) and fails, saying what it waited for, after $wait_seconds (default 20).
# start_hero ARGS starts the game ($hero on $assets) and waits until its window shows and its
# first scene hears input; then, once $width and $height (the window's size) are set,
# wait_for PATTERN WHAT [COUNT] and click X Y drive it (see below).
# Usage: . virtual_display.sh SCREEN_SIZE (e.g. 1280x800)

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh test)"
    exit 77
  fi
done

. "$(dirname "${BASH_SOURCE[0]}")/../../support/temp_folder.sh"
make_work window
trace="$work/trace.jsonl"
trace_hidden=${trace_hidden:-^$}
wait_seconds=${wait_seconds:-20}
xvfb_pid=""
hero_pid=""
cleanup() {
  [ -n "$hero_pid" ] && kill "$hero_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap 'status=$?; cleanup; leave_work $status' EXIT
fail() {
  echo "FAIL: $*"
  [ -n "${window:-}" ] && xdotool getwindowgeometry "$window" 2>&1
  echo "--- trace ---"
  grep -Ev "$trace_hidden" "$trace" 2>/dev/null | head -60
  echo "--- game output ---"
  head -40 "$work/hero.log" 2>/dev/null
  exit 1
}

# Polls COMMAND... every 50 ms until it succeeds; fails naming WHAT after $wait_seconds.
await() {
  local what=$1 deadline=$((SECONDS + wait_seconds))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${wait_seconds}s in vain for $what"
    sleep 0.05
  done
}

# A display of our own: Xvfb picks a free number and writes it to fd 3. It listens on the
# abstract socket only, so nothing of it stays in /tmp.
Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -nolisten unix 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
await "Xvfb to start (its output: $work/xvfb.log)" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

# The game's script: tests add their lines. Its picture of frame 1 tells that the first frame
# has run: input that comes before it is lost.
script="$work/script.txt"
started="$work/started.png"
echo "1 shot $started" >"$script"

# Starts the game in a window with ARGS after its assets, data folder, trace and script, and
# waits for its window (in $window, with the keyboard's focus) and its first frame.
start_hero() {
  rm -f "$started"
  # The display and audio libraries a window loads keep allocations past exit that are not
  # ours; memory is checked by the headless runs.
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$hero" --assets "$assets" --data-dir "$work" --trace "$trace" \
    --script "$script" "$@" >"$work/hero.log" 2>&1 &
  hero_pid=$!
  window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^hero$' | head -1)
  [ -n "$window" ] || fail "no game window appeared within ${wait_seconds}s"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  await "the game's first frame" test -s "$started"
}
# Whether the trace holds COUNT lines (default 1) matching PATTERN.
traced() { [ "$(grep -c "$1" "$trace" 2>/dev/null)" -ge "${2:-1}" ]; }
# Waits until the trace holds COUNT lines (default 1) matching PATTERN.
wait_for() { await "$2" traced "$1" "${3:-1}"; }
# Clicks the design point (x, y), origin bottom-left, through the window's stretch. One xdotool
# command moves and clicks, so the pointer has reached the point before the button goes down.
click() { xdotool mousemove --window "$window" $(($1 * width / 960)) $(((640 - $2) * height / 640)) click 1; }
