# Sourced by the scripts that drive the real program from outside: a scratch directory
# ($work) and the processes started for the run (pids, before_cleanup), both gone when the
# script ends;
# wait_for, which uses the script's own fail and bound; and what they ask of an X server.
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
