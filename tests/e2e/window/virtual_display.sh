# Sourced by the window tests: skips (exit 77) without Xvfb or xdotool, makes the work folder
# $work, starts a virtual display of its own (DISPLAY set, silent audio), and on exit stops the
# game ($hero_pid), the display and removes the folder. fail MESSAGE prints the trace ($trace)
# without the lines matching $trace_hidden (an extended regex) and the game's output, and exits 1.
# Once the script has set $window (the game's window) and $width and $height (its size),
# wait_for PATTERN WHAT [COUNT] and click X Y drive it (see below).
# Usage: . virtual_display.sh SCREEN_SIZE (e.g. 1280x800)

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh test)"
    exit 77
  fi
done

work=$(mktemp -d /tmp/hero-window-XXXXXX)
trace="$work/trace.jsonl"
trace_hidden=${trace_hidden:-^$}
xvfb_pid=""
hero_pid=""
cleanup() {
  [ -n "$hero_pid" ] && kill "$hero_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- trace ---"
  grep -Ev "$trace_hidden" "$trace" 2>/dev/null | head -60
  echo "--- game output ---"
  head -40 "$work/hero.log" 2>/dev/null
  exit 1
}

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

# Waits (up to 10 s) until the trace holds COUNT lines (default 1) matching the pattern.
wait_for() {
  for _ in $(seq 100); do
    [ "$(grep -c "$1" "$trace" 2>/dev/null)" -ge "${3:-1}" ] && return 0
    sleep 0.1
  done
  fail "waited in vain for $2"
}
# Clicks the design point (x, y), origin bottom-left, through the window's stretch.
click() {
  xdotool mousemove --window "$window" $(($1 * width / 960)) $(((640 - $2) * height / 640))
  sleep 0.1
  xdotool click 1
  sleep 0.3
}
