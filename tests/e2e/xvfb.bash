# Starts an X server of our own: Xvfb picks a free display itself and tells us its number. Without
# -noreset it would reset each time its last client leaves, refusing connections for a moment: a
# program started just then fails. Another Xvfb starting at the same moment may take the number it
# chose, so a start that fails is tried again. Sets XVFB_PID and DISPLAY; returns 1 on failure.
# XVFB_SCREEN may give another size of screen than 1280x1024x24.
start_xvfb() {
  local log=$1 attempt fd display
  for attempt in 1 2 3; do
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$log" 2>&1 &
    XVFB_PID=$!
    display=""
    for _ in $(seq 100); do
      read -r -t 0.1 -u "$fd" display && [ -n "$display" ] && break
      kill -0 "$XVFB_PID" 2>/dev/null || break
    done
    exec {fd}<&-
    if [ -n "$display" ]; then
      export DISPLAY=":$display"
      return 0
    fi
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  return 1
}
