#!/usr/bin/env bash
# The lesson goes on from wherever the teacher is: with another program's window holding the
# keyboard, Ctrl+Alt+Page Down and Ctrl+Alt+Page Up play next and back; once the Run screen is
# closed the keys reach that window again; the lesson strip's buttons play in order too.
source "$(dirname "$0")/lib.bash"

FILES=$WORK/files
mkdir -p "$FILES"
for name in one two three; do printf '%s' "$name" >"$FILES/$name.pdf"; done
file_url() { python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$FILES/$1.pdf"; }
opened_count() { wc -l <"$OPENED"; }
expect_opened() {
  local expected="" name
  for name in "$@"; do expected+="$(file_url "$name")"$'\n'; done
  wait_for '[ "$(opened_count)" -ge '"$#"' ]' "$# entries handed to xdg-open"
  [ "$(cat "$OPENED")"$'\n' = "$expected" ] || fail "expected, in order: $*; opened:
$(cat "$OPENED")"
}

write_lesson 1 "Three files" --colour 2 "$FILES/one.pdf" "$FILES/two.pdf" "$FILES/three.pdf"
printf '[Lessons]\nSelected=1\n' >"$(settings_file)"
start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
click_at "$intro" 330 259
wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen"

# Another program in front, holding the keyboard.
KEYS=$WORK/focus-window.keys
: >"$KEYS"
python3 "$E2E/focus_window.py" "$KEYS" >"$WORK/focus-window.id" &
HOLDER=$!
trap 'kill $HOLDER 2>/dev/null; cleanup' EXIT
wait_for '[ -s "$WORK/focus-window.id" ]' "the other program's window"
holder=$(head -n 1 "$WORK/focus-window.id")
wait_for '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$holder" ]' "the keyboard focus on the other program"

# Pressed faster than files open, each press plays exactly one entry. (The stand-ins that record
# them start side by side and may write in either order; the order itself is checked one by one.)
xdotool key --delay 1 ctrl+alt+Next ctrl+alt+Next
wait_for '[ "$(opened_count)" -ge 2 ]' "two entries handed to xdg-open"
[ "$(sort "$OPENED")" = "$(printf '%s\n' "$(file_url one)" "$(file_url two)" | sort)" ] ||
  fail "two quick presses opened: $(cat "$OPENED")"
printf '%s\n' "$(file_url one)" "$(file_url two)" >"$OPENED"
xdotool key ctrl+alt+Prior
expect_opened one two one
# (The other program sees Ctrl and Alt go down, as with any shortcut, but not the keys themselves.)
! grep -qx -e Next -e Prior "$KEYS" || fail "the other program got keys meant for Orvane: $(cat "$KEYS")"

# Closed, the Run screen gives the keys back: the other program gets them, Orvane opens nothing.
click_at "$run" 690 489
wait_for '! window_of_size $ORVANE_PID 756x513 >/dev/null' "the Run screen to close"
xdotool windowfocus --sync "$holder" 2>/dev/null || true
xdotool key ctrl+alt+Next
wait_for 'grep -qx Next "$KEYS"' "the other program to get Ctrl+Alt+Page Down"
[ "$(opened_count)" = 3 ] || fail "Orvane still answered the key after its Run screen closed"

# The lesson strip: next, next, back.
: >"$OPENED"
click_at "$intro" 330 259
wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen again"
click_at "$run" 582 443
wait_for 'strip=$(other_window $ORVANE_PID $intro $run)' "the lesson strip"
strip_geometry=$(xdotool getwindowgeometry "$strip" | sed -n 's/.*Geometry: //p')
strip_width=${strip_geometry%x*}
strip_height=${strip_geometry#*x}
# Its three buttons share the bottom row: back, next, show Orvane.
button_y=$((strip_height - 34))
click_at "$strip" $((strip_width / 2)) "$button_y"
expect_opened one
click_at "$strip" $((strip_width / 2)) "$button_y"
expect_opened one two
click_at "$strip" $((strip_width / 6)) "$button_y"
expect_opened one two one

click_at "$run" 690 489
wait_for '! window_of_size $ORVANE_PID 756x513 >/dev/null' "the Run screen to close"
xdotool search --onlyvisible --pid "$ORVANE_PID" --name '.*' 2>/dev/null | grep -qx "$strip" &&
  fail "the lesson strip stayed open after the Run screen closed"
close_window "$intro"
wait "$ORVANE_PID" || true
ORVANE_PID=""
echo "classroom keys: all checks passed"
