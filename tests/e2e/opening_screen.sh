#!/usr/bin/env bash
# The real program: start-up, a second copy, the desktop's targets, and the two ways out.
source "$(dirname "$0")/lib.bash"

# What saves killed long ago left goes at start-up; what a save still running may own stays.
mkdir -p "$LESSONS"
printf 'x' >"$LESSONS/LES_001.VQL.Ab12Cd"
touch -d '-10 minutes' "$LESSONS/LES_001.VQL.Ab12Cd"
printf 'x' >"$LESSONS/LES_002.VQL.Xy34Zw"

start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
first=$ORVANE_PID
[ ! -e "$LESSONS/LES_001.VQL.Ab12Cd" ] || fail "an old leftover of a killed save is still there"
[ -e "$LESSONS/LES_002.VQL.Xy34Zw" ] || fail "a save's fresh temporary file was removed"

# A second copy says so and ends with 1 after OK; the first goes on.
"$PROGRAM" >"$WORK/second.log" 2>&1 &
second=$!
wait_for 'message=$(other_window $second)' "the already-running message"
press_until_gone "$message" Return
code=0
wait "$second" || code=$?
[ "$code" = 1 ] || fail "the second copy ended with $code, not 1"
kill -0 "$first" || fail "the first copy did not survive the second"
[ ! -e "$(settings_file)" ] || fail "the second copy wrote the settings file"

# One copy per user: the guard lives in this user's runtime folder, and a user of their own
# (another runtime folder) starts a copy of their own; after that copy crashes, it starts again.
[ -e "$XDG_RUNTIME_DIR/ORVANE.lock" ] || fail "no guard in the user's runtime folder"
mkdir -m 700 "$WORK/runtime-other"
for attempt in first "after a crash"; do
  XDG_RUNTIME_DIR="$WORK/runtime-other" "$PROGRAM" >"$WORK/other-user.log" 2>&1 &
  other=$!
  wait_for 'window_of_size $other 592x384 >/dev/null' "another user's opening screen ($attempt)"
  kill -KILL "$other"
  wait "$other" 2>/dev/null || true
done
kill -0 "$first" || fail "the first copy did not survive the other user's"

# Help goes to the desktop as a local file.
click_at "$intro" 477 359
wait_for 'grep -q "Help/OrvaneHelp.html" "$OPENED"' "the help file handed to xdg-open"

# The feedback invitation, answered with OK, hands a mail link to the desktop.
click_at "$intro" 200 360
wait_for 'message=$(other_window $first $intro)' "the feedback invitation"
press_until_gone "$message" Return
wait_for 'grep -q "^mailto:feedback@example.org" "$OPENED"' "the feedback mail"
grep "^mailto:" "$OPENED" | python3 -c 'import sys, urllib.parse; t = urllib.parse.unquote(sys.stdin.read()); sys.exit(0 if "Subject=Orvane 2.0 - feedback" in t else 1)' ||
  fail "the mail's subject: $(grep '^mailto:' "$OPENED")"

# About's two links, and the lesson folder, which opens in the file manager.
click_at "$intro" 50 360
wait_for 'about=$(other_window $first $intro)' "the About box"
[ "$(xdotool getwindowname "$about")" = "About Orvane ..." ] || fail "the About box's caption: $(xdotool getwindowname "$about")"
# The links are found in the box's picture, once all are painted.
wait_for 'links=$(python3 "$E2E/find_colour.py" "$about" "#000080") && [ "$(echo "$links" | wc -l)" = 3 ]' \
  "three links painted in the About box"
for link in $links; do
  click_at "$about" "${link%,*}" "${link#*,}"
done
wait_for 'grep -q "example.org/orvane" "$OPENED" && grep -q "example.net/teachers" "$OPENED"' "About's two links"
wait_for 'grep -qx "file://$LESSONS" "$OPENED"' "the lesson folder from the About box"
press_until_gone "$about" Escape

# Closing the opening screen's window ends Orvane without saving the selection.
close_window "$intro"
code=0
wait "$first" || code=$?
ORVANE_PID=""
[ "$code" = 0 ] || fail "closing the window ended with $code"
[ ! -e "$(settings_file)" ] || fail "closing the window wrote the settings file"

# Exit, then a key on the end screen: ends with 0 and remembers the lesson.
write_lesson 4 "Fourth"
printf '[Lessons]\nSelected=4\n' >"$(settings_file)"
start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
exit_through_end_screen "$intro"
grep -q '^Selected=4$' "$(settings_file)" || fail "settings: $(cat "$(settings_file)")"

# And the end screen's own Exit button, with no lesson selected.
rm -f "$(settings_file)"
start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
click_at "$intro" 545 359
wait_for 'final=$(window_of_size $ORVANE_PID 1280x1024)' "the end screen"
click_at "$final" 640 $((1024 - 38 + 18))
code=0
wait "$ORVANE_PID" || code=$?
ORVANE_PID=""
[ "$code" = 0 ] || fail "the Exit button ended with $code"
grep -q '^Selected=0$' "$(settings_file)" || fail "settings: $(cat "$(settings_file)")"
echo "opening screen: all checks passed"
