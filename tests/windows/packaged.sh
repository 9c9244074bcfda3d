#!/usr/bin/env bash
# The packaged Windows program as a student gets it: the portable zip unpacked into a fresh
# Wine prefix, started in an X server of its own under a stock openbox, and checked from
# outside: the title page with the menu strip above it, a chapter opened from «Содержание»,
# exercise 1.2 answered wrong and then right with both verdicts drawn, and closing the title
# page ends the program.   usage: packaged.sh PATH-TO-zummarit-VERSION-win64.zip
# Every step waits for its condition up to a generous bound, never for a fixed time.
set -euo pipefail
zip=$1
bound=${DESKTOP_BOUND:-90} # seconds any one condition may take (a fresh prefix is slow)
source "$(dirname "$0")/../support/session.sh"
problem=
fail() {
  echo "FAIL (Wine): $*${problem:+ ($problem)}" >&2
  [ ! -s "$work/app.log" ] || sed 's/^/  /' "$work/app.log" >&2
  exit 1
}
convert=/usr/bin/convert; [ -x "$convert" ] || convert=convert

unzip -q "$zip" -d "$work/unpacked" || fail "the zip does not unpack"
exe=$(find "$work/unpacked" -maxdepth 2 -name zummarit.exe | head -n1)
[ -n "$exe" ] || fail "the zip holds no zummarit.exe"

start_session 1024x768 openbox
# A prefix of its own, as on a machine where the book was never run; nothing of the build's
# (no WINEPATH, no Qt variables): the program must find all it needs in its folder.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_QPA_PLATFORM QT_PLUGIN_PATH
before_cleanup+=("wineserver -k 2>/dev/null; wineserver -w")
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -3 "$work/wineboot.log")"
wine "$exe" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

# Where a window's client area of WxH lies: Wine draws the frames of tool windows inside
# their X window, the window manager those of the others outside it.
client_origin() {
  local g; g=($(geometry "$1"))
  local side=$(((g[2] - $2) / 2))
  echo $((g[0] + side)) $((g[1] + g[3] - $3 - side))
}
click_in() { # window, client width, height, x, y
  local o; o=($(client_origin "$1" "$2" "$3"))
  xdotool mousemove $((o[0] + $4)) $((o[1] + $5)) click 1
}

# Wine draws the frames of tool windows itself: the strip has no window manager's frame.
wait_for "no title page with a menu strip above it" title_and_strip_shown
in_place() {
  local s t
  s=($(geometry "$strip")) t=($(geometry "$title"))
  problem="strip at ${s[*]}, title page at ${t[*]}"
  # The strip stands above the title page, the two the same width of page, neither cut.
  [ $((s[1] + s[3])) -le "${t[1]}" ] && [ "${t[1]}" -ge 60 ] && [ "${t[0]}" -le 20 ] &&
    [ $((t[0] + t[2])) -ge 896 ] && [ $((s[0] + s[2])) -ge 896 ] && [ "${s[0]}" -le 20 ]
}
wait_for "the title page and the strip are not in place" in_place
problem=

active_is() {
  local id
  id=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && [ "$id" != "${2:-}" ] && active=$id
}
active=
active_named() {
  wait_for "no active window \"$1\"" active_is "$1" "${2:-}"
  echo "$active"
}
xdotool windowactivate "$title" 2>/dev/null || true
xdotool key F10 # the contents list opens with its first entry chosen
sleep 0.5
xdotool key Return
page2=$(active_named "Структура программы")
click_in "$page2" 876 620 750 594
page3=$(active_named "Структура программы" "$page2")

maroon_width() { # window, client x, y, w, h
  local o; o=($(client_origin "$1" 876 620))
  import -window root -crop "$4x$5+$((o[0] + $2))+$((o[1] + $3))" +repage "$work/crop.ppm" ||
    fail "no screenshot"
  "$convert" "$work/crop.ppm" -fx '(r>0.35 && r<0.65 && g<0.2 && b<0.2) ? 1 : 0' \
    -bordercolor black -border 1 -trim -format '%[fx:mean>0 ? w : 0]' info: 2>/dev/null || echo 0
}
answer() {
  click_in "$page3" 876 620 120 251
  local d
  for d in "$@"; do xdotool key ctrl+a; xdotool type --delay 50 "$d"; xdotool key Tab; done
}
verdict=0
verdict_wide() { verdict=$(maroon_width "$page3" 391 320 120 22); [ "$verdict" -ge 52 ]; }
verdict_narrow() { verdict=$(maroon_width "$page3" 391 320 120 22); [ "$verdict" -gt 20 ] && [ "$verdict" -lt 52 ]; }
answer 1 2 3 4 5 6
wait_for "exercise 1.2 shows no «не верно» for a wrong order (verdict $verdict px wide)" verdict_wide
answer 4 6 1 3 5 2
wait_for "exercise 1.2 shows no «верно» for the right order (verdict $verdict px wide)" verdict_narrow

# Closing the title page (its close button, Alt+F4) ends the book.
xdotool windowactivate --sync "$title" 2>/dev/null || true
xdotool key alt+F4
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "the program still runs after its title page was closed" app_ended
wait "$app_pid" || fail "the program ended with an error"
echo "packaged (Wine): 1 passed, 0 failed"
