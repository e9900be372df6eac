#!/usr/bin/env bash
# Runs a test program on an X server of its own, for what only a real X server does (key grabs).
set -euo pipefail
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
# Waiting for Xvfb keeps it from removing the socket of a display number another test has taken.
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
display=""
for _ in $(seq 100); do
  read -r -t 0.1 -u "$fd" display && break || true
done
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
"$@"
