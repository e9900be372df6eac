#!/usr/bin/env bash
# A second start, under a window manager: besides saying that Orvane is already running, it brings
# the running copy's window out of a minimised state and in front of another program's window.
source "$(dirname "$0")/lib.bash"

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null || true; cleanup' EXIT
wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' "the window manager"

# The windows of the screen from bottom to top, and the one the window manager has made active.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | xargs -n 1 printf '%d\n'; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | xargs printf '%d\n'; }
above() { stacking | grep -x -e "$1" -e "$2" | tail -n 1 | grep -qx "$1"; }
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }

start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
wait_for '[ "$(active)" = "$intro" ]' "the opening screen to be active"

second_start() {
  local code=0 message
  "$PROGRAM" >"$WORK/second.log" 2>&1 &
  second=$!
  wait_for 'message=$(other_window $second)' "the already-running message"
  wait_for '! minimised "$intro" && above "$intro" "$other"' "the running copy in front (stacking: $(stacking | tr '\n' ' '))"
  press_until_gone "$message" Return
  wait "$second" || code=$?
  [ "$code" = 1 ] || fail "the second copy ended with $code, not 1"
  wait_for '[ "$(active)" = "$intro" ]' "the running copy to be active"
}

# Another program's window in front, with the keyboard.
python3 "$E2E/focus_window.py" /dev/null >"$WORK/other.id" &
OTHER_PID=$!
trap 'kill "$OTHER_PID" "$WM_PID" 2>/dev/null || true; cleanup' EXIT
wait_for 'other=$(head -n 1 "$WORK/other.id") && [ -n "$other" ] && above "$other" "$intro"' "the other program's window in front"
second_start

# Minimised.
xdotool windowminimize --sync "$intro"
wait_for 'minimised "$intro"' "the opening screen minimised"
second_start
kill -0 "$ORVANE_PID" || fail "the first copy did not survive the second"
echo "second start: all checks passed"
