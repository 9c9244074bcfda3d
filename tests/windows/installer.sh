#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix: a silent per-user install (/S) puts the
# program into the user's programs folder with a Start-menu entry and an uninstaller entry;
# the installed program starts and shows its title page with the strip above it; the
# silent uninstall takes away exactly what was installed.
#   usage: installer.sh PATH-TO-zummarit-VERSION-setup.exe PATH-TO-THE-PORTABLE-FOLDER
set -euo pipefail
setup=$1
portable=$2
bound=${DESKTOP_BOUND:-90}
source "$(dirname "$0")/../support/session.sh"
fail() { echo "FAIL (installer): $*" >&2; exit 1; }

start_session 1024x768
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_QPA_PLATFORM QT_PLUGIN_PATH
before_cleanup+=("wineserver -k 2>/dev/null; wineserver -w")
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed"
profile="$WINEPREFIX/drive_c/users/$(id -un)"
dir="$profile/AppData/Local/Programs/Зуммарит"
link="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Зуммарит.lnk"

wine "$setup" /S >"$work/setup.log" 2>&1 || fail "the installer failed: $(tail -3 "$work/setup.log")"
installed() { [ -f "$dir/zummarit.exe" ] && [ -f "$dir/uninstall.exe" ] && [ -f "$link" ]; }
wait_for "no program, uninstaller and Start-menu entry after the install" installed
# Every file of the portable folder, and nothing else but the uninstaller.
diff <(cd "$portable" && find . -type f | LC_ALL=C sort) \
     <(cd "$dir" && find . -type f ! -name uninstall.exe | LC_ALL=C sort) ||
  fail "the installed files differ from the portable folder's"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zummarit'
# reg export writes UTF-16 whatever the console's code page.
wine reg export "$key" 'C:\uninstall-entry.reg' >/dev/null 2>&1 || fail "no entry among the installed programs"
iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/uninstall-entry.reg" >"$work/entry.txt"
grep -q '^"DisplayName"="Зуммарит"' "$work/entry.txt" ||
  fail "the installed programs list it as: $(grep DisplayName "$work/entry.txt")"

wine "$dir/zummarit.exe" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
shown() { [ "$(xdotool search --onlyvisible --name '^Зуммарит$' 2>/dev/null | wc -l)" -ge 2 ]; }
wait_for "the installed program shows no title page with its strip" shown
wineserver -k
wait "$app_pid" 2>/dev/null || true

wine "$dir/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself in the temporary folder.
removed() { [ ! -e "$dir" ] && [ ! -e "$link" ]; }
wait_for "the uninstaller left $(find "$dir" "$link" 2>/dev/null | head -3 | tr '\n' ' ')" removed
! wine reg query "$key" >/dev/null 2>&1 ||
  fail "the uninstaller left its entry among the installed programs"
echo "installer (Wine): 1 passed, 0 failed"
