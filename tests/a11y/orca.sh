#!/usr/bin/env bash
# Runs the book under the real Orca and checks what it says: a display with a stock window
# manager, a session bus, speech through speech-dispatcher's silent module; Orca's own
# debug log is the record of what it spoke.   usage: orca.sh PATH-TO-zummarit [LOCALE]
# Exits 77 (skipped) where Orca cannot run here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca speech-dispatcher Xvfb openbox xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Orca refuses to start while another Orca of this user runs, anywhere on the machine.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIP: another Orca of this user is running"; exit 77
fi
bound=30
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/../support/session.sh"
keep_log() {
  [ -n "${KEEP_ORCA_LOG:-}" ] && cp "$work/orca.log" "$KEEP_ORCA_LOG" 2>/dev/null || true
}
trap 'keep_log; cleanup' EXIT
start_session 1024x768 openbox

# A home of its own: Orca's settings, and speech-dispatcher speaking through its silent
# module, so that nothing needs a sound card.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# The session's language (Orca's own words follow it): English unless a locale is named. A
# locale the system lacks is made in the scratch directory from the definitions of the
# "locales" package.
session_locale=${2:-C.UTF-8}
if [ "$(LC_ALL=$session_locale locale charmap 2>/dev/null)" != UTF-8 ]; then
  command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ] ||
    { echo "SKIP: no locale $session_locale and no locale definitions to make it"; exit 77; }
  mkdir -p "$work/locale"
  localedef -i "${session_locale%%.*}" -f UTF-8 "$work/locale/$session_locale" ||
    { echo "FAIL: could not make the locale $session_locale" >&2; exit 1; }
  export LOCPATH=$work/locale
fi
# Given to the session alone: this shell may not know a locale made here.
language=(LANG="$session_locale" LC_ALL="$session_locale" LANGUAGE=)
export GSETTINGS_BACKEND=memory
# Debian's Python, which has pyatspi and Orca's modules.
rc=0
env "${language[@]}" dbus-run-session -- /usr/bin/python3 "$here/spoken.py" "$1" "$work/orca.log" \
  2> >(grep -v 'dbus-daemon\[' >&2) || rc=$?
if [ "$rc" != 0 ] && [ -s "$work/book.log" ]; then
  echo "The book's own output:" >&2
  tail -n 20 "$work/book.log" >&2
fi
exit "$rc"
