#!/usr/bin/env bash
# The real program from its very first start: Pre-load asks for a first lesson, the Setup screen's
# Browse goes through the real open-file dialog, Add, Save & Run plays the file, then Close, Save &
# Close and Exit, which remembers the lesson.
source "$(dirname "$0")/lib.bash"

picture=$DATA/SampleFiles/Leaf.png
lesson=$LESSONS/LES_001.VQL

start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"

# Pre-load with no lesson: the overview dialog first, then the Setup screen.
click_at "$intro" 116 259
wait_for 'overview=$(window_of_size $ORVANE_PID 500x245)' "the lesson overview dialog"
focus "$overview"
xdotool type --delay 20 "First lesson"
click_at "$overview" 340 218
wait_for 'setup=$(window_of_size $ORVANE_PID 758x513)' "the Setup screen"
[ "$(xdotool getwindowname "$setup")" = "Lesson Details   (Preload / Prepare / Create a lesson)" ] ||
  fail "the Setup screen's caption: $(xdotool getwindowname "$setup")"
[ -f "$lesson" ] && [ "$(stat -c %s "$lesson")" = 200 ] || fail "the new lesson was not written as a header"

# Browse: the open-file dialog, a path typed into it.
click_at "$setup" 138 181
choose_in_file_dialog "$setup" "$picture"

# Once the chosen file's details are painted (the panel's own grey), Add, then Save & Run: the
# Run screen, where Space hands the picture to the desktop.
wait_for '[ "$(colour_at "$setup" 20 500)" = "#F4F4F4" ]' "the chosen file's details"
click_at "$setup" 329 224
click_at "$setup" 504 472
wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen"
[ "$(stat -c %s "$lesson")" = 800 ] || fail "Save & Run wrote $(stat -c %s "$lesson") bytes, not one entry"
press "$run" space
url=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$picture")
wait_for 'grep -qx "$url" "$OPENED"' "the picture handed to xdg-open"

# Close, Save & Close, and Exit through the end screen.
click_at "$run" 690 488
wait_for '! xdotool search --onlyvisible --pid $ORVANE_PID --name ".*" 2>/dev/null | grep -qx "$run"' "the Run screen to close"
click_at "$setup" 692 472
wait_for '! xdotool search --onlyvisible --pid $ORVANE_PID --name ".*" 2>/dev/null | grep -qx "$setup"' "the Setup screen to close"
exit_through_end_screen "$intro"
grep -q '^Selected=1$' "$(settings_file)" || fail "settings: $(cat "$(settings_file)")"
[ "$(stat -c %s "$lesson")" = 800 ] || fail "the lesson file holds $(stat -c %s "$lesson") bytes after the road"
echo "setup lesson: all checks passed"
