#!/usr/bin/env bash
# The textbook in a real X server under openbox with its stock configuration, driven and
# checked from outside as a student would see it: the border of each window (a caption and
# a close button only, no resizing), the menu strip's edge in line with the pages', then
# open a chapter from the menu, answer an exercise, page forward and back, quit with
# "Выход".   usage: desktop.sh PATH-TO-zummarit
# Every step waits for its condition (a window mapped, the active window named, a verdict
# drawn) up to a generous bound, never for a fixed time: a slow machine is only slower.
set -euo pipefail
app=$1
bound=${DESKTOP_BOUND:-60} # seconds any one condition may take
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# ImageMagick's own convert and compare (others may stand first on PATH).
convert=/usr/bin/convert; [ -x "$convert" ] || convert=convert
compare=/usr/bin/compare; [ -x "$compare" ] || compare=compare

# Runs "$@" until it succeeds; fails with the message $1 after $bound seconds.
wait_for() {
  local what=$1; shift
  local end=$((SECONDS + bound))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "$what (waited $bound s)"
    sleep 0.1
  done
}

# A display of our own: Xvfb picks a free number and tells it on a pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t "$bound" display <&3 || fail "Xvfb did not start"
export DISPLAY=:$display
# Openbox as installed: no configuration of ours, and none of the user's (an empty
# configuration home makes it read the system's stock rc.xml).
mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "openbox did not start" wm_running

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

# Client-area geometry of a window: X Y WIDTH HEIGHT.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'
}
# Frame extents the window manager has set: LEFT RIGHT TOP BOTTOM.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,; }
has_extents() { [ -n "$(extents "$1")" ]; }
# Clicks at (x, y) of a window's client area.
click_in() {
  local g; g=($(geometry "$1"))
  xdotool mousemove $((g[0] + $2)) $((g[1] + $3)) click 1
}

# Sets $active to the active window if its name is $1 and it is not window $2.
active=
active_is() {
  local id name
  id=$(xdotool getactivewindow 2>/dev/null) || return 1
  name=$(xdotool getwindowname "$id" 2>/dev/null) || return 1
  [ "$name" = "$1" ] && [ "$id" != "${2:-}" ] && active=$id
}
# Waits until the active window is named $1 (and is not window $2); prints its id.
active_named() {
  wait_for "no active window \"$1\"${2:+ other than the one before}" active_is "$1" "${2:-}"
  echo "$active"
}

# Start-up: the title page at (20, 70) and the menu strip above it, both "Зуммарит".
title= strip=
both_shown() {
  title= strip=
  local id g
  for id in $(xdotool search --onlyvisible --name '^Зуммарит$' 2>/dev/null); do
    g=($(geometry "$id"))
    if [ "${g[1]}" -lt 70 ]; then strip=$id; else title=$id; fi
  done
  [ -n "$title" ] && [ -n "$strip" ] && has_extents "$title" && has_extents "$strip"
}
wait_for "no title page with a menu strip above it" both_shown
active_named "Зуммарит" >/dev/null

# The border: the window manager offers closing and moving, never minimising, maximising
# or resizing; the size hints fix the size; the title bar shows one button, at its right.
shot="$work/screen.png"
allowed_known() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q '_NET_WM_ACTION_CLOSE'; }
# Pixels of a box of the last screenshot that differ from the box's row averages: 0 where
# there is nothing but the title bar's own vertical shading.
unevenness() {
  "$convert" "$shot" -crop "$3x$4+$1+$2" +repage "$work/box.png"
  "$convert" "$work/box.png" -scale "1x$4!" -scale "$3x$4!" "$work/rows.png"
  "$compare" -metric AE -fuzz 4% "$work/box.png" "$work/rows.png" null: 2>&1 || true
}
check_border() {
  local id=$1 what=$2 actions hints g e
  wait_for "$what: the window manager set no allowed actions" allowed_known "$id"
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  for a in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    if [[ $actions == *"_NET_WM_ACTION_$a"* ]]; then fail "$what offers $a: $actions"; fi
  done
  # What the window itself declares to any window manager: Motif functions without
  # "all" (1), minimise (8) or maximise (16).
  local motif; motif=($(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ,))
  [ ${#motif[@]} -ge 2 ] && (( motif[0] & 1 )) && (( (motif[1] & 25) == 0 )) ||
    fail "$what declares the Motif functions ${motif[*]:-none}"
  hints=$(xprop -id "$id" WM_NORMAL_HINTS)
  [ "$(sed -n 's/.*minimum size: //p' <<<"$hints")" = "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ] ||
    fail "$what can change its size: $hints"
  g=($(geometry "$id")); e=($(extents "$id"))
  [ "${e[2]}" -ge 14 ] || fail "$what has no title bar (frame extents ${e[*]})"
  import -window root "$shot" || fail "no screenshot"
  # The title bar's band between the caption and the right end: the close button stands
  # in its last 20 px; left of it, where minimise and maximise would be, nothing.
  local top=$((g[1] - e[2] + 4)) h=$((e[2] - 8)) right=$((g[0] + g[2]))
  [ "$(unevenness $((right - 20)) "$top" 18 "$h")" -gt 0 ] || fail "$what has no close button"
  [ "$(unevenness $((right - 100)) "$top" 78 "$h")" -eq 0 ] ||
    fail "$what shows more buttons than the close button"
}
check_border "$title" "the title page"
check_border "$strip" "the menu strip"

# The strip's client area has the pages' left edge and width, and its frame ends above
# the title page's.
t=($(geometry "$title")) s=($(geometry "$strip")) te=($(extents "$title")) se=($(extents "$strip"))
[ "${t[0]} ${t[1]} ${t[2]} ${t[3]}" = "20 70 876 620" ] || fail "the title page's client area is ${t[*]}"
[ "${s[0]}" = 20 ] && [ "${s[2]}" = 876 ] ||
  fail "the strip's client area starts at x = ${s[0]}, ${s[2]} px wide; the pages' at 20, 876 px wide"
[ $((s[1] + s[3] + se[3])) -le $((t[1] - te[2])) ] || fail "the strip's frame overlaps the title page's"

# Contents menu: the first entry opens chapter 1.
menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --classname zummarit 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
click_in "$strip" 45 10
wait_for "the contents menu did not open" menu_open
xdotool key Down Return
page2=$(active_named "Структура программы")
check_border "$page2" "page 2"

# Forward to the exercises; answer exercise 1.2 (4, 6, 1, 3, 5, 2) with Tab between fields.
click_in "$page2" 750 594
page3=$(active_named "Структура программы" "$page2")
click_in "$page3" 120 251
xdotool type --delay 50 "4"; xdotool key Tab
for d in 6 1 3 5 2; do xdotool type --delay 50 "$d"; xdotool key Tab; done
# Width in pixels of what is written in maroon (the verdicts' colour) in a box of a
# window's client area: 0 for nothing, about 40 for "верно", about 60 for "не верно".
maroon_width() {
  import -window "$1" -crop "$4x$5+$2+$3" +repage "$work/crop.ppm" || fail "no screenshot"
  "$convert" "$work/crop.ppm" -fx '(r>0.35 && r<0.65 && g<0.2 && b<0.2) ? 1 : 0' \
    -bordercolor black -border 1 -trim -format '%[fx:mean>0 ? w : 0]' info: 2>/dev/null || echo 0
}
verdict=0
verdict_drawn() { verdict=$(maroon_width "$page3" 391 320 120 22); [ "$verdict" -gt 20 ]; }
wait_for "no verdict shown for exercise 1.2" verdict_drawn
[ "$verdict" -lt 52 ] || fail "exercise 1.2 says не верно to the right order (verdict ${verdict} px wide)"

# On into chapter 2, forward and back again.
click_in "$page3" 764 596
page4=$(active_named "Типы данных")
click_in "$page4" 816 596
page5=$(active_named "Типы данных" "$page4")
click_in "$page5" 565 598
back=$(active_named "Типы данных" "$page5")
[ "$back" = "$page4" ] || fail "Back on page 5 did not return to page 4"

# "Выход" on the menu bar ends the program.
click_in "$strip" 113 10
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "the program is still running after Выход" app_ended
wait "$app_pid" || fail "the program ended with an error"
echo "desktop: 1 passed, 0 failed"
