#!/usr/bin/env bash
# The real program teaching a lesson: the Run screen from the opening screen, the Space key
# opening three files in order and then the end of the lesson; a web address opened as such.
source "$(dirname "$0")/lib.bash"

FILES=$WORK/files
mkdir -p "$FILES"
printf 'slides' >"$FILES/Week1 slides.pptx"
printf 'sheet' >"$FILES/marks.xlsx"
printf 'notes' >"$FILES/notes.pdf"

file_url() { python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$1"; }

opened_count() { wc -l <"$OPENED"; }

# Starts Orvane on lesson n and opens the Run screen with the opening screen's Run button.
open_run_screen() {
  printf '[Lessons]\nSelected=%d\n' "$1" >"$(settings_file)"
  start_orvane
  wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
  click_at "$intro" 330 259
  wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen"
  [ "$(xdotool getwindowname "$run")" = "Run (Teach) a Lesson" ] || fail "the Run screen's caption: $(xdotool getwindowname "$run")"
}

# Closes the Run screen with its close box, then the opening screen's window, which ends Orvane.
quit_orvane() {
  close_window "$run"
  wait_for '! xdotool search --onlyvisible --pid $ORVANE_PID --name ".*" 2>/dev/null | grep -qx "$run"' "the Run screen to close"
  close_window "$intro"
  code=0
  wait "$ORVANE_PID" || code=$?
  ORVANE_PID=""
  [ "$code" = 0 ] || fail "Orvane ended with $code"
}

write_lesson 1 "Three files" --colour 2 "$FILES/Week1 slides.pptx" "$FILES/marks.xlsx" "$FILES/notes.pdf"
write_lesson 2 "A website" --colour 2 "www.example.org/autumn"

open_run_screen 1
for n in 1 2 3; do
  press "$run" space
  wait_for '[ "$(opened_count)" -ge '"$n"' ]' "entry $n handed to xdg-open"
done
expected=$(printf '%s\n' "$(file_url "$FILES/Week1 slides.pptx")" "$(file_url "$FILES/marks.xlsx")" \
  "$(file_url "$FILES/notes.pdf")")
[ "$(cat "$OPENED")" = "$expected" ] || fail "expected the three files in order:
$expected"

# The fourth press opens nothing: the end-of-lesson message comes up over the Run screen.
press "$run" space
wait_for 'message=$(other_window $ORVANE_PID $intro $run)' "the End of Lesson message"
message_width=$(xdotool getwindowgeometry "$message" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
[ "$message_width" -ge 500 ] || fail "the message is $message_width wide, not the width of End of Lesson's text"
press_until_gone "$message" Return
# Help reaches the desktop after anything the fourth press might have opened.
click_at "$run" 582 489
wait_for 'grep -q "OrvaneHelp.html" "$OPENED"' "the help file handed to xdg-open"
[ "$(grep -v "OrvaneHelp.html" "$OPENED")" = "$expected" ] || fail "something more than the three files was opened"
quit_orvane

# A web address is opened as an http address, with no existence test and no message.
: >"$OPENED"
open_run_screen 2
press "$run" space
wait_for '[ "$(opened_count)" -ge 1 ]' "the web address handed to xdg-open"
[ "$(cat "$OPENED")" = "http://www.example.org/autumn" ] || fail "the web address was opened as: $(cat "$OPENED")"
# A message would be modal and keep Help from reaching the desktop.
click_at "$run" 582 489
wait_for 'grep -q "OrvaneHelp.html" "$OPENED" || other_window $ORVANE_PID $intro $run >/dev/null' \
  "the help file handed to xdg-open"
if extra=$(other_window $ORVANE_PID $intro $run); then fail "a message came up for the web address ($extra)"; fi
quit_orvane
echo "run lesson: all checks passed"
