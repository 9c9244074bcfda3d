#!/usr/bin/env bash
# Reads the book as a screen reader does: a display and a session bus of its own, on which
# the accessibility bus starts on demand.   usage: atspi.sh PATH-TO-zummarit CATALOGUE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 30 display <&3 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$work
# Debian's Python, which has pyatspi (another python3 may stand first on PATH).
dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$@" 2> >(grep -v 'dbus-daemon\[' >&2)
