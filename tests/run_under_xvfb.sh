#!/usr/bin/env bash
# Runs a test program on an X server of its own, for what only a real X server does (key grabs).
set -euo pipefail
source "$(dirname "$0")/e2e/xvfb.bash"
log=$(mktemp)
# Waiting for Xvfb keeps it from removing the socket of a display number another test has taken.
trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null || true; rm -f "$log"' EXIT
start_xvfb "$log" || { echo "Xvfb did not start:"; cat "$log"; exit 1; }
export QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
"$@"
