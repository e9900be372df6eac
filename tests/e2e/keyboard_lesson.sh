#!/usr/bin/env bash
# A whole lesson with the keyboard alone, from the first start to Exit: Enter on Pre-load, the new
# lesson's name, a website and a file added through the Tab order, Save & Run, Space through the
# lesson, then Close, Save & Close and Exit. No mouse event is sent.
source "$(dirname "$0")/lib.bash"

picture=$APP/SampleFiles/Leaf.png
lesson=$APP/Lessons/LES_001.VQL
address=www.example.org/fractions

# Keys for a window, once it has the keyboard.
keys() {
  local window=$1
  shift
  focus "$window"
  xdotool key --delay 60 "$@"
}

gone() { ! xdotool search --onlyvisible --pid $ORVANE_PID --name ".*" 2>/dev/null | grep -qx "$1"; }

start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"

# Pre-load has the focus: Enter asks for the first lesson, whose name Enter confirms.
keys "$intro" Return
wait_for 'overview=$(window_of_size $ORVANE_PID 500x245)' "the lesson overview dialog"
focus "$overview"
xdotool type --delay 20 "Keyboard lesson"
keys "$overview" Return
wait_for 'setup=$(window_of_size $ORVANE_PID 758x513)' "the Setup screen"
[ -f "$lesson" ] || fail "the new lesson was not written"

# From Select, six Tabs reach the website command; its input box takes the address and Enter.
keys "$setup" Tab Tab Tab Tab Tab Tab Return
wait_for 'box=$(other_window $ORVANE_PID $intro $setup)' "the input box"
[ "$(xdotool getwindowname "$box")" = "Add a website" ] || fail "the input box's caption: $(xdotool getwindowname "$box")"
focus "$box"
xdotool type --delay 20 "$address"
keys "$box" Return
wait_for 'gone $box' "the input box to close"

# Back two to Browse: the open-file dialog takes a typed path; then Tab to Add and Enter.
keys "$setup" shift+Tab shift+Tab Return
choose_in_file_dialog "$setup" "$picture"
wait_for '[ "$(colour_at "$setup" 20 500)" = "#F4F4F4" ]' "the chosen file's details"
keys "$setup" Tab Return

# Seven Tabs from Add reach Save & Run: the lesson is written with its two entries.
keys "$setup" Tab Tab Tab Tab Tab Tab Tab Return
wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen"
[ "$(stat -c %s "$lesson")" = 1400 ] || fail "Save & Run wrote $(stat -c %s "$lesson") bytes, not two entries"

# Space plays the website (kept with the https:// it was typed without), then the picture, then
# tells that the lesson has ended.
keys "$run" space
wait_for '[ "$(wc -l <"$OPENED")" -ge 1 ]' "the website handed to xdg-open"
keys "$run" space
wait_for '[ "$(wc -l <"$OPENED")" -ge 2 ]' "the picture handed to xdg-open"
url=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$picture")
[ "$(cat "$OPENED")" = "https://$address
$url" ] || fail "expected the website, then the picture"
keys "$run" space
wait_for 'message=$(other_window $ORVANE_PID $intro $setup $run)' "the End of Lesson message"
press_until_gone "$message" Return

# Shift+Tab from the list: Rename, Select, then round to Close.
keys "$run" shift+Tab shift+Tab shift+Tab Return
wait_for 'gone $run' "the Run screen to close"
# Save & Run kept the focus: two Tabs on, Save & Close.
keys "$setup" Tab Tab Return
wait_for 'gone $setup' "the Setup screen to close"
# Pre-load kept the focus: Shift+Tab goes round to Exit; any key ends the end screen.
keys "$intro" shift+Tab Return
wait_for 'final=$(window_of_size $ORVANE_PID 1280x1024)' "the end screen"
keys "$final" a
code=0
wait "$ORVANE_PID" || code=$?
ORVANE_PID=""
[ "$code" = 0 ] || fail "the end screen ended with $code"
grep -q '^Selected=1$' "$(settings_file)" || fail "settings: $(cat "$(settings_file)")"
[ "$(stat -c %s "$lesson")" = 1400 ] || fail "the lesson file holds $(stat -c %s "$lesson") bytes at the end"
echo "keyboard lesson: all checks passed"
