#!/usr/bin/env bash
# The textbook in a real X server with a window manager, driven from outside as a student
# would: start, open a chapter from the menu, answer an exercise, page forward and back,
# quit with "Выход".   usage: desktop.sh PATH-TO-zummarit
set -euo pipefail
app=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# ImageMagick's own convert (another one may stand first on PATH).
convert=/usr/bin/convert; [ -x "$convert" ] || convert=convert

# A display of our own: Xvfb picks a free number and tells it on a pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display <&3 || fail "Xvfb did not start"
export DISPLAY=:$display
mkdir -p "$work/openbox"
cat >"$work/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><titleLayout>LC</titleLayout></theme>
  <focus><focusNew>yes</focusNew></focus>
</openbox_config>
XML
openbox --config-file "$work/openbox/rc.xml" >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

# Waits until the active window's name is $1; prints its id.
active_named() {
  local want=$1 id name
  for _ in $(seq 50); do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    if [ -n "$id" ]; then
      name=$(xdotool getwindowname "$id" 2>/dev/null || true)
      [ "$name" = "$want" ] && { echo "$id"; return 0; }
    fi
    sleep 0.1
  done
  fail "the active window is \"${name:-none}\", not \"$want\""
}
# Client-area origin of a window: X Y.
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
# Clicks at (x, y) of a window's client area.
click_in() {
  local o; o=($(origin "$1"))
  xdotool mousemove $((o[0] + $2)) $((o[1] + $3)) click 1
  sleep 0.3
}
# Width in pixels of what is written in maroon (the verdicts' colour) in a box of a
# window's client area: 0 for nothing, about 40 for "верно", about 60 for "не верно".
maroon_width() {
  import -window "$1" -crop "$4x$5+$2+$3" +repage "$work/crop.ppm" || fail "no screenshot"
  "$convert" "$work/crop.ppm" -fx '(r>0.35 && r<0.65 && g<0.2 && b<0.2) ? 1 : 0' \
    -bordercolor black -border 1 -trim -format '%[fx:mean>0 ? w : 0]' info: 2>/dev/null || echo 0
}

# Start-up: the title page, and the menu strip above the pages (both named "Зуммарит").
strip=
for _ in $(seq 50); do
  for id in $(xdotool search --onlyvisible --name '^Зуммарит$' 2>/dev/null); do
    read -r _ y < <(origin "$id")
    [ "$y" -lt 70 ] && strip=$id
  done
  [ -n "$strip" ] && break
  sleep 0.1
done
[ -n "$strip" ] || fail "no menu strip above the pages"
active_named "Зуммарит" >/dev/null

# Contents menu: the first entry opens chapter 1.
click_in "$strip" 45 10
xdotool key Down Return
page2=$(active_named "Структура программы")

# Forward to the exercises; answer exercise 1.2 (4, 6, 1, 3, 5, 2) with Tab between fields.
click_in "$page2" 750 594
page3=$(active_named "Структура программы")
[ "$page3" != "$page2" ] || fail "Forward on page 2 did not change the page"
click_in "$page3" 120 251
xdotool type --delay 50 "4"; xdotool key Tab
for d in 6 1 3 5 2; do xdotool type --delay 50 "$d"; xdotool key Tab; done
verdict=0
for _ in $(seq 25); do
  verdict=$(maroon_width "$page3" 391 320 120 22)
  [ "$verdict" -gt 20 ] && break
  sleep 0.2
done
[ "$verdict" -gt 20 ] || fail "no verdict shown for exercise 1.2"
[ "$verdict" -lt 52 ] || fail "exercise 1.2 says не верно to the right order (verdict ${verdict} px wide)"

# On into chapter 2, forward and back again.
click_in "$page3" 764 596
page4=$(active_named "Типы данных")
click_in "$page4" 816 596
page5=$(active_named "Типы данных")
[ "$page5" != "$page4" ] || fail "Forward on page 4 did not change the page"
click_in "$page5" 565 598
back=$(active_named "Типы данных")
[ "$back" = "$page4" ] || fail "Back on page 5 did not return to page 4"

# "Выход" on the menu bar ends the program.
click_in "$strip" 113 10
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program is still running after Выход"; fi
wait "$app_pid" || fail "the program ended with an error"
echo "desktop: 1 passed, 0 failed"
