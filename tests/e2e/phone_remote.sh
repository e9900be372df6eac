#!/usr/bin/env bash
# The phone remote end to end: switched on from the Run screen, its code scanned from the screen,
# and the page driven in a real browser (tests/browser/remote_page.mjs) against the real program,
# until the Run screen closes.
source "$(dirname "$0")/lib.bash"

FILES=$WORK/files
mkdir -p "$FILES"
for name in one two three; do printf '%s' "$name" >"$FILES/$name.pdf"; done
file_url() { python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$FILES/$1.pdf"; }

write_lesson 1 "Three files" --colour 2 "$FILES/one.pdf" "$FILES/two.pdf" "$FILES/three.pdf"
printf '[Lessons]\nSelected=1\n[Remote]\nPort=18431\n' >"$(settings_file)"
start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
click_at "$intro" 330 259
wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen"
click_at "$run" 690 443
wait_for 'panel=$(other_window $ORVANE_PID $intro $run)' "the phone remote's window"

# The code on the screen, read as a phone's camera would.
wait_for 'address=$(import -window "$panel" png:- 2>/dev/null | zbarimg -q --raw - 2>/dev/null) && [ -n "$address" ]' \
  "a code that can be scanned"
[[ "$address" =~ ^http://[^/]+:1843[0-9]/\?key=[0-9a-f]{32}$ ]] || fail "the code holds: $address"
# The test's browser stays on this computer: the same port and key, through the loopback.
local_address=$(echo "$address" | sed -E 's#^http://(\[[^]]*\]|[^:/]*):#http://127.0.0.1:#')

# Next, Next, Back, entry 1 tapped, then Re-start.
printf '%s\n' "$(file_url one)" "$(file_url two)" "$(file_url one)" "$(file_url one)" "$(file_url one)" \
  >"$WORK/expected"
shot_args=()
[ -n "${ORVANE_REMOTE_SCREENSHOTS:-}" ] && shot_args=("$ORVANE_REMOTE_SCREENSHOTS")
node "$E2E/../browser/remote_page.mjs" "$local_address" "$run" "$panel" "$OPENED" "$WORK/expected" \
  "${shot_args[@]}" || fail "the page in the browser"

# The page closed the Run screen; the remote is off with it: nobody answers on the port any more.
wait_for '! window_of_size $ORVANE_PID 756x513 >/dev/null' "the Run screen to close"
wait_for '! curl -s -o /dev/null "$local_address"' "the remote to stop answering"
close_window "$intro"
wait "$ORVANE_PID" || true
ORVANE_PID=""
echo "phone remote: all checks passed"
