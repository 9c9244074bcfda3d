#!/usr/bin/env bash
# The textbook on a laptop's screen at 150 %: Xvfb 1920 x 1040 under stock openbox with
# tint2's task bar at the bottom, and Qt told the screen's factor (QT_SCREEN_SCALE_FACTORS,
# as a desktop tells it). At 1.5 the pages' foot would go under the task bar: the book lowers
# its scale factor until every window, with the frame the window manager draws, lies inside
# the work area above it: the title page, the menu strip, and a wider page opened from the
# menu.
#   usage: laptop.sh PATH-TO-zummarit
# Every step waits for its condition up to a generous bound, never for a fixed time.
set -euo pipefail
app=$1
source "$(dirname "$0")/../support/session.sh"
bound=${DESKTOP_BOUND:-60} # seconds any one condition may take
problem= # where a window stands that should stand inside the work area
fail() {
  echo "FAIL (laptop screen): $*${problem:+ ($problem)}" >&2
  [ ! -s "$work/app.log" ] || sed 's/^/  /' "$work/app.log" >&2
  exit 1
}
for tool in Xvfb openbox tint2 xdotool xwininfo; do
  command -v $tool >/dev/null || fail "$tool is not installed (tools/deps.sh installs it)"
done

start_session 1920x1040 openbox
start_panel
# The work area: X Y WIDTH HEIGHT, once the task bar has taken its strip of the screen.
area=()
work_area() {
  area=($(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4))
  [ ${#area[@]} -eq 4 ] && [ "${area[3]}" -lt 1040 ]
}
wait_for "no work area above a task bar" work_area

QT_SCREEN_SCALE_FACTORS=1.5 "$app" >"$work/app.log" 2>&1 &
pids+=($!)

# Whether window $1, framed, lies inside the work area; $problem says where it does not.
inside() {
  local e g
  e=($(extents "$1")) g=($(geometry "$1"))
  [ ${#e[@]} -eq 4 ] || { problem="no frame yet"; return 1; }
  local left=$((g[0] - e[0])) top=$((g[1] - e[2]))
  local right=$((g[0] + g[2] + e[1])) bottom=$((g[1] + g[3] + e[3]))
  problem="frame ($left, $top)-($right, $bottom), work area ${area[*]}"
  [ $left -ge "${area[0]}" ] && [ $top -ge "${area[1]}" ] &&
    [ $right -le $((area[0] + area[2])) ] && [ $bottom -le $((area[1] + area[3])) ]
}

both_inside() { title_and_strip && inside "$title" && inside "$strip"; }
wait_for "the title page and the strip do not stand inside the work area" both_inside

# The last chapter's first page, 8 px wider than the title page: the menu's eleventh entry.
s=($(geometry "$strip"))
xdotool mousemove $((s[0] + 45 * s[2] / 876)) $((s[1] + s[3] / 2)) click 1
xdotool key --delay 50 Down Down Down Down Down Down Down Down Down Down Down Return
page=
page_inside() {
  page=$(xdotool search --onlyvisible --name '^Обработка строк$' 2>/dev/null | head -1)
  [ -n "$page" ] && inside "$page"
}
wait_for "page 57 does not stand inside the work area" page_inside
echo "laptop screen: 1 passed, 0 failed"
