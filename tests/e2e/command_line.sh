#!/usr/bin/env bash
# The command line of the real program: a lesson file opens on the Run screen, at the first start
# or handed by a later start to the running copy; a lesson from elsewhere is copied in after
# asking; a packed lesson is unpacked; a missing file gets the store's report; a stale socket does
# not stop a start.
source "$(dirname "$0")/lib.bash"

run_screen() { window_of_size "$ORVANE_PID" 756x513; }

# Closes the Run screen with its close box and waits until it has gone.
close_run_screen() {
  close_window "$run"
  wait_for '! xdotool search --onlyvisible --pid $ORVANE_PID --name ".*" 2>/dev/null | grep -qx "$run"' "the Run screen to close"
}

# A later start hands its arguments to the running copy and ends with 0.
second_start() {
  local code=0
  (cd "$WORK" && "$PROGRAM" "$@" >"$WORK/second.log" 2>&1) || code=$?
  [ "$code" = 0 ] || fail "the later start with $* ended with $code: $(cat "$WORK/second.log")"
}

# A lesson of the lesson folder, given at the first start, is shown on the Run screen. A file left
# where the running copy's socket goes (a copy that crashed) does not keep it from starting.
write_lesson 3 "Third" "www.example.org/third"
: >"$XDG_RUNTIME_DIR/ORVANE.socket"
start_orvane "$LESSONS/LES_003.VQL"
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
wait_for 'run=$(run_screen)' "the Run screen of the lesson given"
press "$run" space
wait_for 'grep -qx "http://www.example.org/third" "$OPENED"' "lesson 3's entry handed to the desktop"
close_run_screen

# A lesson from elsewhere, handed over by a later start with a path relative to its own folder:
# asked about, then copied into the first free slot and shown; the file itself stays.
mkdir -p "$WORK/from a colleague"
python3 "$E2E/lesson_file.py" "$WORK/from a colleague/Trip.VQL" "School trip" "www.example.org/trip"
second_start "from a colleague/Trip.VQL"
wait_for 'question=$(other_window $ORVANE_PID $intro)' "the question before copying"
press_until_gone "$question" Return
wait_for 'run=$(run_screen)' "the Run screen of the copied lesson"
cmp -s "$LESSONS/LES_001.VQL" "$WORK/from a colleague/Trip.VQL" || fail "lesson 1 is no copy of the file given"
press "$run" space
wait_for 'grep -qx "http://www.example.org/trip" "$OPENED"' "the copied lesson's entry handed to the desktop"

# While the Run screen is open, a later request is not carried out: the teacher is told.
second_start --library
wait_for 'busy=$(other_window $ORVANE_PID $intro $run)' "the message that another screen is open"
press_until_gone "$busy" Return
close_run_screen

# A file that is no lesson gets the store's report, and nothing is copied.
second_start "$WORK/missing.VQL"
wait_for 'report=$(other_window $ORVANE_PID $intro)' "the report of the missing file"
press_until_gone "$report" Return
[ ! -e "$LESSONS/LES_002.VQL" ] || fail "something was copied for a missing file"

# Refusing the copy copies nothing.
second_start "$WORK/from a colleague/Trip.VQL"
wait_for 'question=$(other_window $ORVANE_PID $intro)' "the question before copying"
press_until_gone "$question" Escape
[ ! -e "$LESSONS/LES_002.VQL" ] || fail "the lesson was copied after No"

# A packed lesson handed over by a later start is unpacked into a folder of its own, said so, and
# shown on the Setup screen; its entry points at the unpacked copy.
printf 'Lava is hot.\n' >"$WORK/notes.txt"
python3 - "$E2E" "$WORK/Volcanoes.orvane-lesson" "$WORK/notes.txt" <<'PY'
import sys, zipfile
sys.path.insert(0, sys.argv[1])
from lesson_file import entry, header
with zipfile.ZipFile(sys.argv[2], "w") as z:
    z.writestr("lesson.vql", header(b"Volcanoes", b"Geography", 4) + entry(b"Notes", b"/home/t/notes.txt"))
    z.writestr("manifest.txt", "Orvane lesson package 1\n001 file files/001/notes.txt\n")
    z.write(sys.argv[3], "files/001/notes.txt")
PY
second_start "$WORK/Volcanoes.orvane-lesson"
wait_for 'unpacked=$(other_window $ORVANE_PID $intro)' "the message that the lesson is unpacked"
press_until_gone "$unpacked" Return
wait_for 'setup=$(window_of_size $ORVANE_PID 758x513)' "the Setup screen of the unpacked lesson"
cmp -s "$LESSONS/Lesson files/Volcanoes/001/notes.txt" "$WORK/notes.txt" || fail "the unpacked file differs"
grep -q "Lesson files/Volcanoes/001/notes.txt" "$LESSONS/LES_002.VQL" || fail "lesson 2 does not point at the unpacked file"
close_window "$setup"
wait_for '! xdotool search --onlyvisible --pid $ORVANE_PID --name ".*" 2>/dev/null | grep -qx "$setup"' "the Setup screen to close"

# Without a lesson file, a later start still says that Orvane runs, and ends with 1.
"$PROGRAM" >"$WORK/third.log" 2>&1 &
third=$!
wait_for 'message=$(other_window $third)' "the already-running message"
press_until_gone "$message" Return
code=0
wait "$third" || code=$?
[ "$code" = 1 ] || fail "a later start without a lesson file ended with $code"

close_window "$intro"
code=0
wait "$ORVANE_PID" || code=$?
ORVANE_PID=""
[ "$code" = 0 ] || fail "Orvane ended with $code"
echo "command line: all checks passed"
