#!/bin/bash
# The town's pages in a real window under a virtual X display, clicked through with real mouse
# and key events from outside the process: the login reward by the clock given on the command
# line, the money pack, the coin store's tab, a skill's panel, and Esc closing the message
# window or panel first and then its page. The window is not the design size, so every click
# goes through the stretch.
# Usage: pages_window_test.sh HERO_BINARY ASSET_DIR [WxH]
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -u
hero=$1
assets=$2
size=${3:-1280x800}
width=${size%x*}
height=${size#*x}

trace_hidden='"event":"(spawn|sound|setting|save)"'
. "$(dirname "$0")/virtual_display.sh" 1600x1200

start_hero --seed 4 --window "$size" --clock "2024-03-09 10:00:00"

escape() { xdotool key --window "$window" Escape; }
page() { printf '"name":"%s","open":%s' "$1" "$2"; }

wait_for '"name":"title"' "the title"
click 480 120
wait_for '"name":"town"' "the town"
click 710 50
wait_for "$(page JiangLiLayer true)" "the rewards page"
click 730 500
wait_for "$(page TipWindows true)" "the login reward's message"
escape
wait_for "$(page TipWindows false)" "Esc closing the message"
escape
wait_for "$(page JiangLiLayer false)" "Esc closing the rewards page"
click 810 50
wait_for "$(page ShopTabLayer true)" "the shop"
click 160 280
wait_for '"key":"coin","value":200' "the money pack paid with 50 of the 250 ingots"
wait_for "$(page TipWindows true)" "the money pack's message" 2
escape
wait_for "$(page TipWindows false)" "Esc closing the money pack's message" 2
click 240 571
escape
wait_for "$(page ShopTabLayer false)" "Esc closing the shop"
click 510 50
wait_for "$(page CSkillsLayer true)" "the skills page"
click 82 385
wait_for "$(page SkillUp true)" "skill 1's panel"
escape
wait_for "$(page SkillUp false)" "Esc closing the panel"
escape
wait_for "$(page CSkillsLayer false)" "Esc closing the skills page"
click 410 50
wait_for "$(page CRoleLayer true)" "the role page"
escape
wait_for "$(page CRoleLayer false)" "Esc closing the role page"

kill "$hero_pid" 2>/dev/null
wait "$hero_pid" 2>/dev/null
hero_pid=""
grep -q '"missing-asset"' "$trace" && fail "pictures are missing"
grep -q '"key":"money","value":80000' "$trace" || fail "the gold is not 20000 + 10000 + 50000"
echo "ok: rewards, shop, skills and role pages in a $size window"
