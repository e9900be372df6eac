#!/usr/bin/env bash
# Runs a test program on an X server of its own, for what only a real X server does (key grabs,
# window frames). XVFB_SCREEN gives the screen's size; XVFB_WINDOW_MANAGER, a window manager to run
# on it (its command), for frames, maximising and placing as on a desktop.
set -euo pipefail
source "$(dirname "$0")/e2e/xvfb.bash"
log=$(mktemp)
WM_PID=""
# Waiting for Xvfb keeps it from removing the socket of a display number another test has taken.
trap '[ -n "$WM_PID" ] && kill $WM_PID 2>/dev/null; kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null || true; rm -f "$log"' EXIT
start_xvfb "$log" || { echo "Xvfb did not start:"; cat "$log"; exit 1; }
export QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if [ -n "${XVFB_WINDOW_MANAGER:-}" ]; then
  $XVFB_WINDOW_MANAGER >/dev/null 2>&1 &
  WM_PID=$!
  # The window manager is ready once it has named itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
fi
"$@"
