#!/usr/bin/env bash
# The textbook in a real X server under a stock window manager (openbox or kwin with a tint2
# task bar at the foot of the screen, mutter or xfwm4), driven and checked from outside as a
# student would see it: one task-bar entry, the border of each window (a caption and a close
# button, no minimising, maximising or resizing where the window manager allows it to be
# taken away), nothing over the menu strip, Alt+Tab and the task bar bringing the book back
# with the page being read in front; then open a chapter from the menu, answer an exercise, page forward and
# back, quit with "Выход".   usage: desktop.sh PATH-TO-zummarit [openbox|mutter|xfwm4|kwin]
# Every step waits for its condition (a window mapped, the active window named, a verdict
# drawn) up to a generous bound, never for a fixed time: a slow machine is only slower.
set -euo pipefail
app=$1
wm=${2:-openbox}
# Mutter and kwin want a session bus; each run gets one of its own (kwin would take over the
# names of a desktop's own window manager on the bus of the session it runs in).
if [ -z "${desktop_bus:-}" ]; then
  export desktop_bus=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'dbus-daemon\[' >&2)
fi
bound=${DESKTOP_BOUND:-60} # seconds any one condition may take
source "$(dirname "$0")/../support/session.sh"
problem= # what a check that is waited for found last
fail() {
  echo "FAIL ($wm): $*${problem:+ ($problem)}" >&2
  # What the window manager holds, bottom to top, and what the program said.
  if [ -n "${display:-}" ]; then
    local id
    # Window ids only: with no window manager the root has no such list, only xprop's notice.
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*'); do
      echo "  window $((id)) \"$(xdotool getwindowname "$id" 2>/dev/null)\"" >&2
    done
    echo "  active: $(xdotool getactivewindow 2>/dev/null)" >&2
  fi
  [ ! -s "$work/app.log" ] || sed 's/^/  /' "$work/app.log" >&2
  exit 1
}
# ImageMagick's own convert and compare (others may stand first on PATH).
convert=/usr/bin/convert; [ -x "$convert" ] || convert=convert
compare=/usr/bin/compare; [ -x "$compare" ] || compare=compare


# The window manager as installed: no configuration of ours, and none of the user's; tint2's
# stock panel, a task bar at the foot of the screen that takes its height off the work area,
# under openbox and kwin.
start_session 1024x768 "$wm"
case $wm in openbox | kwin) start_panel ;; esac

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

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

# What each window manager does not let the program take away, as measured (README):
# openbox and kwin offer minimise to every window of normal type, so to the title page (its
# button stands this many pixels left of the frame's right edge in their stock themes); xfwm4
# puts a shade button beside the close button.
declare -A minimise_button=([openbox]=42 [kwin]=54)
declare -A shade_button=([xfwm4]=1)

# Start-up: the title page and the menu strip above it, both "Зуммарит".
wait_for "no title page with a menu strip above it" title_and_strip
active_named "Зуммарит" >/dev/null

# Nothing covers the strip: the pages lie at their place, or as little below it as takes
# for no frame to cover the strip's, all at the same place; the strip has their left
# edge and width. Where that place is too low for the work area, a window manager may keep
# the pages' frames inside it (kwin), over the strip's lower edge: then the strip stands in
# front of the pages, and the screen shows all of its client area.
check_places() {
  local page=$1 s se t te p pe area
  s=($(geometry "$strip")) se=($(extents "$strip"))
  t=($(geometry "$title")) te=($(extents "$title"))
  p=($(geometry "$page")) pe=($(extents "$page"))
  area=($(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4))
  problem="the strip's client area starts at x = ${s[0]}, ${s[2]} px wide; the pages' at 20, 876 px wide"
  [ "${s[0]}" = 20 ] && [ "${s[2]}" = 876 ] || return 1
  problem="the title page (${t[*]}) and the page (${p[*]}) do not pile"
  [ "${t[*]}" = "${p[*]}" ] || return 1
  local strip_bottom=$((s[1] + s[3] + se[3])) bar=$((te[2] > pe[2] ? te[2] : pe[2]))
  local top=$((strip_bottom + bar > 70 ? strip_bottom + bar : 70))
  local lowest=$((area[1] + area[3] - 620 - (te[3] > pe[3] ? te[3] : pe[3])))
  [ "$top" -le "$lowest" ] || top=$lowest
  problem="the title page's client area is ${t[*]}; the strip's frame ends at $strip_bottom, title bars are $bar px, the work area ${area[*]}: 20 $top 876 620"
  [ "${t[0]} ${t[1]} ${t[2]} ${t[3]}" = "20 $top 876 620" ] || return 1
  strip_in_front_of "$title" && strip_in_front_of "$page" && strip_shown_whole
}
# Whether the strip is in front of window $1 wherever that window's frame overlaps the
# strip's client area (in the window manager's stacking, bottom to top).
strip_in_front_of() {
  local s g e
  s=($(geometry "$strip")) g=($(geometry "$1")) e=($(extents "$1"))
  local top=$((g[1] - e[2])) bottom=$((g[1] + g[3] + e[3]))
  local left=$((g[0] - e[0])) right=$((g[0] + g[2] + e[1]))
  [ "$top" -ge $((s[1] + s[3])) ] || [ "$bottom" -le "${s[1]}" ] ||
    [ "$left" -ge $((s[0] + s[2])) ] || [ "$right" -le "${s[0]}" ] && return 0
  local stacking=" " id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    stacking+="$((id)) "
  done
  problem="the frame of window $(($1)) ($left $top $right $bottom) covers the strip (${s[*]}), stacked above it: $stacking"
  [[ " ${stacking#* $(($1)) }" == *" $((strip)) "* ]]
}
# Whether the screen shows the strip's client area as the strip draws it.
strip_shown_whole() {
  local s; s=($(geometry "$strip"))
  import -window root -crop "${s[2]}x${s[3]}+${s[0]}+${s[1]}" +repage "$work/on-screen.png" &&
    import -window "$strip" "$work/strip.png" || fail "no screenshot"
  local differ
  differ=$("$compare" -metric AE -fuzz 4% "$work/on-screen.png" "$work/strip.png" null: 2>&1 || true)
  problem="$differ pixels of the strip's client area on the screen are not the strip's"
  [ "$differ" = 0 ]
}

# The border: the window manager offers closing and moving, never minimising, maximising
# or resizing; the size hints fix the size; the title bar shows the caption and, at its
# right end, the close button.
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
  local id=$1 what=$2 main=${3:-} actions hints g e
  wait_for "$what: the window manager set no allowed actions" allowed_known "$id"
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  for a in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    [ "$a" = MINIMIZE ] && [ -n "$main" ] && [ -n "${minimise_button[$wm]:-}" ] && continue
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
  # In the title bar, clear of its edges: the caption in the middle, the close button in
  # the last 40 px of the frame (the window manager may draw them a little later); left
  # of that, where minimise and maximise would be, nothing on the tool windows.
  local top=$((g[1] - e[2] + 4)) h=$((e[2] - 8)) right=$((g[0] + g[2] + e[1]))
  local middle=$((g[0] + g[2] / 2))
  title_bar_drawn() {
    import -window root "$shot" || fail "no screenshot"
    problem="no caption"
    [ "$(unevenness $((middle - 30)) "$top" 60 "$h")" -gt 0 ] || return 1
    problem="no close button"
    [ "$(unevenness $((right - 40)) "$top" 38 "$h")" -gt 0 ]
  }
  wait_for "$what: the title bar is not drawn" title_bar_drawn
  problem=
  if [ -z "$main" ] && [ -z "${shade_button[$wm]:-}" ]; then
    [ "$(unevenness $((right - 120)) "$top" 80 "$h")" -eq 0 ] ||
      fail "$what shows more buttons than the close button"
  fi
}
# The window manager frames the windows, and the book moves them clear of the strip.
settled() { check_places "$title"; }
wait_for "the windows did not settle at their places" settled
problem=
check_border "$title" "the title page" main
check_border "$strip" "the menu strip"

# Openbox offers minimise on the title page: its button takes the whole book down, and it
# stays down (the click activates the title page on its way, and the book must not take
# that for a return); asked back, as a task bar asks, the book comes back.
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
none_viewable() {
  local id
  for id in "$title" "$strip"; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 1
  done
  return 0
}
stays_down() {
  local i
  for i in $(seq 20); do
    iconic "$title" && none_viewable || return 1
    sleep 0.1
  done
}
if [ -n "${minimise_button[$wm]:-}" ]; then
  g=($(geometry "$title")) e=($(extents "$title"))
  xdotool mousemove $((g[0] + g[2] + e[1] - minimise_button[$wm])) $((g[1] - e[2] / 2)) click 1
  down() { iconic "$title" && none_viewable; }
  wait_for "the title page's minimise button did not take the book down" down
  wait_for "the book came back up by itself after it was minimised" stays_down
  xdotool windowactivate "$title"
  up() { ! iconic "$title" && title_and_strip && active_is "Зуммарит"; }
  wait_for "the book did not come back from minimised" up
  wait_for "the windows came back out of place" settled
  problem=
fi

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
check_places "$page2" || fail "the windows are out of place"
problem=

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
check_places "$page4" || fail "page 4 is out of place"
problem=
click_in "$page4" 816 596
page5=$(active_named "Типы данных" "$page4")
click_in "$page5" 565 598
back=$(active_named "Типы данных" "$page5")
[ "$back" = "$page4" ] || fail "Back on page 5 did not return to page 4"

# One entry in a task bar: of the book's windows the window manager manages, the one a
# task bar lists (not skipped, not of a kind task bars leave out) is the title page, with
# the program's icon.
listed=()
for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
  [ "$(xprop -id "$id" _NET_WM_PID | sed -n 's/.* = //p')" = "$app_pid" ] || continue
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
  xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -Eq '_(DOCK|DESKTOP|TOOLBAR|MENU|SPLASH)\b' && continue
  listed+=($((id)))
done
[ "${listed[*]}" = "$((title))" ] || fail "task bars list the windows ${listed[*]:-none}, not the title page $((title)) alone"
xprop -id "$title" _NET_WM_ICON >"$work/icon.txt"
grep -q 'Icon (' "$work/icon.txt" || fail "the title page has no icon"
# Tint2's own view: its buttons are the runs of non-black pixels along the panel just below
# its top edge.
task_buttons=()
read_buttons() {
  local g; g=($(geometry "$panel"))
  import -window root "$shot" || fail "no screenshot"
  mapfile -t task_buttons < <("$convert" "$shot" -crop "${g[2]}x1+${g[0]}+$((g[1] + 2))" +repage \
    -threshold 5% txt:- | awk -F'[,: ]+' 'NR > 1 { lit = ($0 !~ /black/) }
      lit && !run { start = $1 } !lit && run && $1 - start > 40 { print start, $1 } { run = lit }')
  [ ${#task_buttons[@]} -gt 0 ]
}
if [ -n "$panel" ]; then
  wait_for "tint2 shows no task button" read_buttons
  [ ${#task_buttons[@]} -eq 1 ] || fail "tint2 shows ${#task_buttons[@]} task buttons: ${task_buttons[*]}"
fi

# Another program in front, then back to the book: with Alt+Tab, and as a task bar asks
# (under openbox a click on tint2's button): the whole book comes back in front of the
# other program, the page being read in front of the title page and the active window.
xterm -geometry 80x30+120+140 >"$work/xterm.log" 2>&1 &
xterm_pid=$!
pids+=($xterm_pid)
other=
other_active() {
  local id; id=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$(xprop -id "$id" _NET_WM_PID | sed -n 's/.* = //p')" = "$xterm_pid" ] && other=$id
}
wait_for "the xterm did not become active" other_active
page_in_front() {
  active_is "Типы данных" && [ "$active" = "$page4" ] || return 1
  local id stacking=" "
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    stacking+="$((id)) "
  done
  # The whole book above the xterm, the page above the title page.
  [[ $stacking == *" $other "* ]] || return 1
  local above=" ${stacking#* $other }" below="${stacking%% $page4 *} "
  [[ $above == *" $title "* && $above == *" $strip "* && $above == *" $page4 "* &&
     $below == *" $title "* ]]
}
xdotool key alt+Tab
wait_for "Alt+Tab did not bring page 4 back in front of the xterm" page_in_front
check_places "$page4" || fail "the book came back out of place"
problem=
# And Alt+Tab again leaves the book for the xterm, which keeps the activation: the window
# manager may land on the title page first, and the book must not call the student back.
xterm_stays() {
  local i
  for i in $(seq 20); do
    other_active || return 1
    sleep 0.1
  done
}
xdotool key alt+Tab
wait_for "Alt+Tab did not leave the book for the xterm" other_active
wait_for "the book took the activation back from the xterm" xterm_stays
xdotool windowactivate "$other"
wait_for "the xterm did not become active again" other_active
click_task_button() {
  local g; g=($(geometry "$panel"))
  xdotool mousemove $((g[0] + (${task_buttons[0]% *} + ${task_buttons[0]#* }) / 2)) $((g[1] + 15)) click 1
}
if [ -n "$panel" ]; then
  click_task_button
else
  xdotool windowactivate "$title" # what a task bar asks for
fi
wait_for "the task bar did not bring page 4 back in front of the xterm" page_in_front
check_places "$page4" || fail "the book came back out of place"
problem=
# While a page is shown, a click on the book's task button takes the whole book down, and
# the next brings it back with the page in front.
if [ -n "$panel" ]; then
  book_down() {
    local id
    iconic "$title" || return 1
    for id in "$title" "$strip" "$page4"; do
      xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 1
    done
    return 0
  }
  click_task_button
  wait_for "the task button did not take the book down" book_down
  click_task_button
  wait_for "the task button did not bring page 4 back in front" page_in_front
  # Openbox draws the book's way back from its task button: the windows pass over the screen
  # on their way to their places.
  page4_placed() { check_places "$page4"; }
  wait_for "the book came back out of place" page4_placed
  problem=
fi
kill "$xterm_pid"

# "Выход" on the menu bar ends the program.
click_in "$strip" 113 10
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "the program is still running after Выход" app_ended
wait "$app_pid" || fail "the program ended with an error"
kill -0 "$wm_pid" 2>/dev/null || fail "$wm died: $(tail -3 "$work/wm.log")"
echo "desktop ($wm): 1 passed, 0 failed"
