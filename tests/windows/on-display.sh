#!/usr/bin/env bash
# Runs a test program of the Windows build on Qt's windows platform, as the book runs there
# (FreeType), under Wine in an X server of its own with a stock openbox, and in a Wine prefix
# of its own: one wineserver has one foreground window, which tests running side by side
# would take from each other.
#   usage: on-display.sh EMULATOR PROGRAM [ARGS...]
set -euo pipefail
bound=60
source "$(dirname "$0")/../support/session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
start_session 1280x1024 openbox
export QT_QPA_PLATFORM=windows:fontengine=freetype
export WINEPREFIX="$work/prefix"
before_cleanup+=("wineserver -k 2>/dev/null; wineserver -w")
"$@"
