#!/usr/bin/env bash
# The textbook writes nothing and goes on no network: the real program, in an X server of its
# own under a stock openbox, in a desktop session of its own (a fresh home, a runtime
# directory, a session bus), traced by strace through a whole walk: every chapter opened
# from the menu, every page paged forward, every exercise answered wrong and then right on
# the way (fields typed, choices picked, boxes ticked, as walk-plan prints the steps), then
# "Выход". Any file created, opened for writing, renamed or deleted, any internet socket, and
# any local socket other than the X server's and the session bus's fails the run.
#   usage: writes-nothing.sh PATH-TO-zummarit PATH-TO-walk-plan
set -euo pipefail
app=$1
plan=$("$2") || { echo "FAIL: walk-plan did not run" >&2; exit 1; }
bound=${WALK_BOUND:-30} # seconds any one step may take
source "$(dirname "$0")/../support/session.sh"
fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && tail -5 "$work/app.log" >&2; exit 1; }

start_session 1024x768 openbox

# The session a desktop gives a student who logs in for the first time.
mkdir -m 700 "$work/home" "$work/runtime"
bus_address="unix:path=$work/runtime/bus"
dbus-daemon --session --nofork --address="$bus_address" >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for "the session bus did not start" test -S "$work/runtime/bus"

trace="$work/trace"
env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  DBUS_SESSION_BUS_ADDRESS="$bus_address" LANG=C.UTF-8 \
  strace -f -qq --seccomp-bpf -o "$trace" -e trace=%file,socket,connect,bind,sendto,memfd_create "$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

strip=
strip_shown() {
  local id g
  for id in $(xdotool search --onlyvisible --name '^Зуммарит$' 2>/dev/null); do
    g=($(geometry "$id"))
    [ "${g[1]}" -lt 70 ] && strip=$id && return 0
  done
  return 1
}
wait_for "the menu strip did not come up" strip_shown
click_strip() {
  local g; g=($(geometry "$strip"))
  xdotool mousemove $((g[0] + $1)) $((g[1] + $2)) click 1
}
menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --classname zummarit 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
active=
active_is_not() {
  active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$active" != "$1" ] && [ "$active" != "$strip" ]
}

click_in() {
  local g; g=($(geometry "$1"))
  xdotool mousemove $((g[0] + $2)) $((g[1] + $3)) click 1
}
# The centre of the rightmost button on the banner at the foot of a page (Forward, where the
# page has one): the buttons are the white boxes on the dark banner.
forward_button() {
  local g; g=($(geometry "$1"))
  import -window "$1" -crop "${g[2]}x60+0+$((g[3] - 60))" +repage "$work/foot.png" || return 1
  /usr/bin/convert "$work/foot.png" -colorspace gray -threshold 90% \
    -define connected-components:verbose=true -define connected-components:area-threshold=200 \
    -connected-components 8 null: |
    awk -v top=$((g[3] - 60)) '/gray\(255\)/ { split($2, b, /[x+]/)
        if (b[2] >= 15 && b[2] <= 40 && b[1] >= 50 && b[3] > x) { x = b[3]; w = b[1]; y = b[4]; h = b[2] } }
      END { if (!w) exit 1; print x + int(w / 2), top + y + int(h / 2) }'
}

# A content page is active (the title page and the menu strip are both named Зуммарит).
page_in_front() {
  active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$(xdotool getwindowname "$active")" != "Зуммарит" ] && ! menu_open
}

# The walk, step by step (walk-plan's lines).
pages=0 typed=0 batch=
# Keys and texts go to xdotool in one script per run of them, not one process each.
press() { [ -z "$batch" ] || printf '%s' "$batch" | xdotool - || fail "xdotool failed"; batch=; }
while read -r step args; do
  case $step in key | type) ;; *) press ;; esac
  case $step in
    entry)
      click_strip 45 10
      wait_for "the contents menu did not open" menu_open
      keys=(); for ((k = 0; k < args; k++)); do keys+=(Down); done
      xdotool key "${keys[@]}" Return
      wait_for "menu entry $args showed no page" page_in_front
      page=$active ;;
    page) pages=$((pages + 1)) ;;
    key) batch+="key --delay 10 $args"$'\n' ;;
    type) batch+="type --delay 10 $args"$'\n'; typed=$((typed + 1)) ;;
    click) click_in "$page" $args ;;
    forward)
      forward=($(forward_button "$page")) || fail "no Forward button found on the page in front"
      click_in "$page" "${forward[@]}"
      left=$page
      next_page() { page_in_front && [ "$active" != "$left" ]; }
      wait_for "Forward showed no other page" next_page
      page=$active ;;
    *) fail "walk-plan printed an unknown step: $step" ;;
  esac
done <<<"$plan"
press
echo "walked $pages pages, $typed answers typed"

click_strip 113 10
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "the program is still running after Выход" app_ended
wait "$app_pid" || fail "the program ended with an error: $(cat "$work/app.log")"

# What the trace must not hold.
x11="/tmp/.X11-unix/X$display"
awk -v x11="$x11" -v bus="$work/runtime/bus" '
  function bad(why) { print why ": " $0; found = 1 }
  / = -1 / { next }                                   # a call that failed changed nothing
  /(open|openat|openat2)\(/ && /O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)/ {
    if ($0 !~ /"\/dev\/(null|tty|pts\/[0-9]+)"/) bad("opened for writing"); next }
  /(^|[ ])(creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|truncate|mknod|mknodat|chmod|fchmodat|chown|fchownat|lchown|utimensat|utime|utimes)\(/ {
    bad("changed the file system"); next }
  /socket\(AF_INET6?,/ { bad("opened an internet socket"); next }
  /connect\(/ && /sun_path=/ {
    if (index($0, x11) || index($0, "@\"/tmp/.X11-unix/X") || index($0, bus)) next
    bad("connected to a local socket") }
  END { exit found }
' "$trace" || fail "the program wrote or connected where it must not (lines above)"
echo "$(wc -l <"$trace") file and socket calls traced"
echo "writes-nothing: 1 passed, 0 failed"
