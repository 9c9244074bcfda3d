#!/usr/bin/env bash
# The textbook on a Wayland session (mutter as the compositor, headless, with XWayland), as
# a desktop starts it: on a session that also offers X it runs through X, where its windows
# stand at their places; a platform the user names is kept; without X it still runs, on
# Wayland.   usage: wayland.sh PATH-TO-zummarit
# Every step waits for its condition up to a generous bound, never for a fixed time.
set -euo pipefail
app=$1
# The compositor wants a session bus; the run gets one of its own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'dbus-daemon\[' >&2)
fi
bound=${DESKTOP_BOUND:-60} # seconds any one condition may take
source "$(dirname "$0")/../support/session.sh"
fail() {
  echo "FAIL (wayland): $*" >&2
  [ ! -s "$work/app.log" ] || sed 's/^/  /' "$work/app.log" >&2
  exit 1
}

command -v mutter >/dev/null || fail "mutter is not installed (tools/deps.sh installs it)"
# Mutter starts XWayland only when the first X client connects, and fails it then if absent.
command -v Xwayland >/dev/null || fail "Xwayland is not installed (tools/deps.sh installs it)"
# XWayland puts its socket where every X server does, and mutter will not start it unless
# that directory is there to write in. The first X server on a machine makes it; this run may
# come before any other has, so it makes it as they do.
x11_dir=/tmp/.X11-unix
[ -d "$x11_dir" ] || mkdir -m 1777 "$x11_dir" 2>/dev/null || [ -d "$x11_dir" ] ||
  fail "could not make $x11_dir"
[ -w "$x11_dir" ] || fail "$x11_dir is not writable: XWayland cannot start"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir "$XDG_CONFIG_HOME"
socket=wayland-zummarit-$$
mutter --wayland --headless --virtual-monitor 1024x768 --wayland-display "$socket" \
  >"$work/mutter.log" 2>&1 &
mutter_pid=$!
pids+=($mutter_pid)
# XWayland: the display mutter tells, with the key it writes for it.
display= auth=
compositor_up() {
  kill -0 "$mutter_pid" 2>/dev/null || fail "mutter died: $(tail -3 "$work/mutter.log")"
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log")
  auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$display" ] && [ -n "$auth" ]
}
wait_for "mutter did not start with XWayland" compositor_up

# The platform plugin the running program has loaded.
app_pid=
platform() { grep -o 'platforms/libq[a-z-]*\.so' "/proc/$app_pid/maps" 2>/dev/null | sort -u | tr '\n' ' '; }
# The program started as a Wayland session starts it, with the environment given.
start() {
  env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
    XAUTHORITY="$auth" "$@" "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=($app_pid)
}
# Up and waiting for events: its platform loaded, the process asleep in its event loop.
running_on() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended (platform: $(platform))"
  [[ $(platform) == *"libq$1"* ]] && grep -q poll "/proc/$app_pid/wchan"
}

# 1. A Wayland session that offers X: through X, its windows at their places there (the
# title page at the pages' place, or as far below it as the strip's frame takes).
start env DISPLAY="$display"
export DISPLAY=$display XAUTHORITY=$auth
both_placed() {
  title_and_strip || return 1
  local t s se te
  t=($(geometry "$title")) s=($(geometry "$strip")) te=($(extents "$title")) se=($(extents "$strip"))
  local strip_bottom=$((s[1] + s[3] + se[3]))
  local top=$((strip_bottom + te[2] > 70 ? strip_bottom + te[2] : 70))
  [ "${s[0]} ${s[2]}" = "20 876" ] && [ "${t[*]}" = "20 $top 876 620" ]
}
wait_for "the title page and the strip are not at their places on XWayland" both_placed
[[ $(platform) == *libqxcb* ]] || fail "the program runs on $(platform), not through X"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# 2. The user's own platform is kept, and 3. without X the program runs on Wayland.
start env DISPLAY="$display" QT_QPA_PLATFORM=wayland
wait_for "the program asked for wayland does not run on it" running_on wayland
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start
wait_for "the program without X does not run on Wayland" running_on wayland
kill -0 "$mutter_pid" 2>/dev/null || fail "mutter died: $(tail -3 "$work/mutter.log")"
echo "wayland: 1 passed, 0 failed"
