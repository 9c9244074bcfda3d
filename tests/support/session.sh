# Sourced by the scripts that drive the real program from outside: a scratch directory
# ($work) and the processes started for the run (pids, before_cleanup), both gone when the
# script ends; start_display, an X server of the run's own; and
# wait_for, which uses the script's own fail and bound.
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

# An X server of its own: Xvfb picks a free display number and tells it on a pipe; DISPLAY
# and display name it.   start_display DIR WxH
start_display() {
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp >"$1/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t "$bound" display <&3 || fail "Xvfb did not start"
  export DISPLAY=:$display
}
