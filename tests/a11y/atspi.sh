#!/usr/bin/env bash
# Reads the book as a screen reader does: a display and a session bus of its own, on which
# the accessibility bus starts on demand.   usage: atspi.sh PATH-TO-zummarit CATALOGUE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
export XDG_RUNTIME_DIR=$work
# Debian's Python, which has pyatspi (another python3 may stand first on PATH).
dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$@" 2> >(grep -v 'dbus-daemon\[' >&2)
