# Sourced by the screen-reader tests: a scratch directory ($work) and an X display of their
# own (DISPLAY), both gone when the script ends. Processes put into session_pids end with it.
work=$(mktemp -d)
session_pids=()
end_session() {
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap end_session EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
session_pids+=($!)
read -r -t 30 display <&3 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
