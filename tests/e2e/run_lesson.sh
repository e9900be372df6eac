#!/usr/bin/env bash
# The real program teaching a lesson: the Run screen from the opening screen, the Space key
# opening three files in order and then the end of the lesson; a web address opened as such.
source "$(dirname "$0")/lib.bash"

FILES=$WORK/files
mkdir -p "$FILES"
printf 'slides' >"$FILES/Week1 slides.pptx"
printf 'sheet' >"$FILES/marks.xlsx"
printf 'notes' >"$FILES/notes.pdf"

# Lesson n as Orvane stores it: a 200-byte header, then 600 bytes for each entry.
write_lesson() {
  python3 - "$APP/Lessons/$(printf 'LES_%03d.VQL' "$1")" "${@:2}" <<'PY'
import sys
path, name, *paths = sys.argv[1:]
def field(text, width):
    data = text.encode("latin-1")
    return data + bytes(width - len(data))
header = bytes(12) + field(name, 101) + field("", 41) + bytes([2]) + bytes(45)
entries = b"".join(bytes(14) + field(p.rsplit("/", 1)[-1][:60], 61) + field(p, 525) for p in paths)
open(path, "wb").write(header + entries)
PY
}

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

write_lesson 1 "Three files" "$FILES/Week1 slides.pptx" "$FILES/marks.xlsx" "$FILES/notes.pdf"
write_lesson 2 "A website" "www.example.org/autumn"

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
sleep 0.5
[ "$(opened_count)" = 3 ] || fail "something more than the three files was opened"
quit_orvane

# A web address is opened as an http address, with no existence test and no message.
: >"$OPENED"
open_run_screen 2
press "$run" space
wait_for '[ "$(opened_count)" -ge 1 ]' "the web address handed to xdg-open"
[ "$(cat "$OPENED")" = "http://www.example.org/autumn" ] || fail "the web address was opened as: $(cat "$OPENED")"
sleep 0.5
if extra=$(other_window $ORVANE_PID $intro $run); then fail "a message came up for the web address ($extra)"; fi
quit_orvane
echo "run lesson: all checks passed"
