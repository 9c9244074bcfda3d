# Sourced by the scripts that drive the real program from outside: a scratch directory
# ($work) and the processes started for the run (pids, before_cleanup), both gone when the
# script ends; wait_for, which uses the script's own fail and bound; the X session of the run
# (start_session: an X server of its own, a stock window manager; start_panel: a task bar);
# and what they ask of an X server.
work=$(mktemp -d)
pids=()
before_cleanup=() # commands that stop what the pids do not name (a wineserver)
cleanup() {
  local c
  for c in "${before_cleanup[@]}"; do eval "$c" || true; done
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Runs "$@" until it succeeds; fails with the message $1 after $bound seconds.
wait_for() {
  local what=$1; shift
  local end=$((SECONDS + bound))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "$what (waited $bound s)"
    sleep 0.1
  done
}

# An X server of the run's own, with one screen of $1 (WIDTHxHEIGHT) pixels, on a display
# number Xvfb picks and tells on a pipe; exported as DISPLAY.
start_xvfb() {
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t "$bound" display <&3 || fail "Xvfb did not start"
  export DISPLAY=:$display
}

# A window manager as Debian installs it: openbox, mutter, xfwm4 or kwin ($1), with no
# configuration of ours nor the user's (an empty configuration home, for the whole session,
# makes each read its stock settings); its pid in $wm_pid, its output in $work/wm.log. Returns
# once it manages the screen: it has named itself on the root window.
wm_pid= wm_name=
start_wm() {
  local command
  case $1 in
    openbox) command=(openbox) wm_name=Openbox ;;
    mutter) command=(mutter --x11 --replace --sm-disable) wm_name=Mutter ;;
    xfwm4) command=(xfwm4 --replace --compositor=off) wm_name=Xfwm4 ;;
    kwin) command=(kwin_x11 --replace) wm_name=KWin ;;
    *) fail "no window manager $1 in the tests" ;;
  esac
  command -v "${command[0]}" >/dev/null || fail "${command[0]} is not installed (tools/deps.sh installs it)"
  mkdir -p "$work/config"
  export XDG_CONFIG_HOME="$work/config"
  # What a desktop session tells its bus, for the services it starts (kwin's shortcuts, Alt+Tab
  # among them, live in one).
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME
  "${command[@]}" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  pids+=($wm_pid)
  # Xfwm4 has the bus start xfconfd, which writes the settings into the run's configuration
  # home; it is stopped before that is removed, or its writing races the removal.
  [ "$1" != xfwm4 ] || before_cleanup+=("kill $wm_pid 2>/dev/null; stop_bus_service org.xfce.Xfconf")
  wait_for "$1 did not start" wm_running
  # Kwin turns its compositor on a moment after it has started, and tint2 restarts itself, as
  # a new window, when a compositor comes or goes: a panel starts once kwin has settled that.
  [ "$1" != kwin ] || wait_for "kwin's compositor did not settle" compositing_settled
}
# Stops the program that owns the name $1 on the session bus, if it is the run's own (it was
# started with the run's configuration home), and waits until it has ended.
stop_bus_service() {
  local pid i
  pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null |
        awk '/uint32/ {print $2}')
  [ -n "$pid" ] && tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
    grep -qxF "XDG_CONFIG_HOME=$work/config" || return 0
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}
compositing_settled() {
  local get=(dbus-send --session --print-reply --dest=org.kde.KWin /Compositor
             org.freedesktop.DBus.Properties.Get string:org.kde.kwin.Compositing)
  "${get[@]}" string:active 2>/dev/null | grep -q 'boolean true' ||
    "${get[@]}" string:compositingPossible 2>/dev/null | grep -q 'boolean false'
}
# Whether the window manager still runs (a run fails at once where it died) and has named
# itself.
wm_running() {
  kill -0 "$wm_pid" 2>/dev/null || fail "$wm_name died: $(tail -3 "$work/wm.log")"
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q "= \"$wm_name\""
}

# The X session of a run: an X server with a screen of $1 pixels and, where $2 names one, a
# stock window manager in it.
start_session() {
  start_xvfb "$1"
  [ -z "${2:-}" ] || start_wm "$2"
}

# Tint2's task bar with its stock settings, at the foot of the screen; its window in $panel.
panel=
start_panel() {
  command -v tint2 >/dev/null || fail "tint2 is not installed (tools/deps.sh installs it)"
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" tint2 >"$work/tint2.log" 2>&1 &
  pids+=($!)
  wait_for "tint2 did not start" panel_up
}
panel_up() { panel=$(xdotool search --classname '^tint2$' 2>/dev/null | head -1); [ -n "$panel" ]; }

# Client-area geometry of a window: X Y WIDTH HEIGHT.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'
}
# Frame extents the window manager has set: LEFT RIGHT TOP BOTTOM.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,; }

# Finds the title page and the menu strip, both captioned "Зуммарит" (the strip is the low
# one), into $title and $strip; succeeds once both are on the screen.
title= strip=
title_and_strip_shown() {
  title= strip=
  local id g
  for id in $(xdotool search --onlyvisible --name '^Зуммарит$' 2>/dev/null); do
    g=($(geometry "$id"))
    if [ "${g[3]}" -lt 100 ]; then strip=$id; else title=$id; fi
  done
  [ -n "$title" ] && [ -n "$strip" ]
}
# The same, once the window manager has framed both.
title_and_strip() {
  title_and_strip_shown && [ -n "$(extents "$title")" ] && [ -n "$(extents "$strip")" ]
}
