#!/usr/bin/env bash
# Reads the book as a screen reader does: a display and a session bus of its own, on which
# the accessibility bus starts on demand.   usage: atspi.sh PATH-TO-zummarit CATALOGUE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bound=30
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/../support/session.sh"
start_session 1024x768
export XDG_RUNTIME_DIR=$work
# Telling the bus that a screen reader listens is kept in the user's settings (dconf): the
# run keeps it in a home of its own, not in the real one.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME"
# Debian's Python, which has pyatspi (another python3 may stand first on PATH).
dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$@" 2> >(grep -v 'dbus-daemon\[' >&2)
