#!/usr/bin/env bash
# A projector class: two monitors on one X screen (the teacher's and the projector, made with
# xrandr --setmonitor), a real window manager (openbox), another program in front holding the
# keyboard, and clicker keys of the teacher's own from the settings file. Each entry opens through
# a stand-in opener that starts a small window program of the test's own: its window lands full
# screen on the projector and in front; a missing file and a file no program opens bring up no
# Orvane window, and the next key goes on; the black-out covers the projector and gives it back.
XVFB_SCREEN=2304x1024x24
source "$(dirname "$0")/lib.bash"

xrandr --setmonitor TEACHER 1280/338x1024/270+0+0 none >/dev/null
xrandr --setmonitor PROJECTOR 1024/270x768/203+1280+0 none >/dev/null
xrandr --delmonitor screen >/dev/null 2>&1 || true
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
PIDS="$WM_PID"
trap 'kill $PIDS 2>/dev/null || true; cleanup' EXIT
wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' "the window manager"

# The stand-in opener: a file of no known type has no program (xdg-open's 3); any other opens in a
# window program of the test's own, which takes the opener's process as xdg-open does on a plain desktop.
cat >"$WORK/stub/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
case "\$1" in *.xyz) exit 3 ;; esac
exec python3 "$E2E/entry_window.py" "\$1"
STUB

FILES=$WORK/files
mkdir -p "$FILES"
for name in one two notes.xyz three; do printf '%s' "$name" >"$FILES/$name"; done
for name in one two three; do mv "$FILES/$name" "$FILES/$name.pdf"; done
write_lesson 1 "Projector class" "$FILES/one.pdf" "$FILES/gone.pdf" "$FILES/two.pdf" "$FILES/notes.xyz" \
  "$FILES/three.pdf"
# Keys a presenter's clicker sends: F5 for next, B for the black screen. The lesson strip was left
# on the projector, where the files' windows go full screen.
printf '[Lessons]\nSelected=1\n[Shortcuts]\nNext=F5\nBlackOut=B\n[Strip]\nLeft=1500\nTop=560\n' >"$(settings_file)"

start_orvane
wait_for 'intro=$(window_of_size $ORVANE_PID 592x384)' "the opening screen"
click_at "$intro" 330 259
wait_for 'run=$(window_of_size $ORVANE_PID 756x513)' "the Run screen"
click_at "$run" 582 443
wait_for 'strip=$(other_window $ORVANE_PID $intro $run)' "the lesson strip"
orvane_windows() { xdotool search --all --onlyvisible --pid "$ORVANE_PID" --name '.*' 2>/dev/null | sort; }

# Another program in front, with the keyboard.
python3 "$E2E/focus_window.py" "$WORK/holder.keys" >"$WORK/holder.id" &
PIDS="$PIDS $!"
wait_for '[ -s "$WORK/holder.id" ]' "the other program's window"
holder=$(head -n 1 "$WORK/holder.id")
wait_for '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$holder" ]' "the keyboard focus on the other program"
before=$(orvane_windows)

active() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | xargs printf '%d\n'; }
# The window of an entry: full screen on the projector, and the active one.
on_projector() {
  local window
  window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || return 1
  [ -n "$window" ] || return 1
  xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || return 1
  xdotool getwindowgeometry "$window" | grep -q 'Position: 1280,0 ' || return 1
  xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1024x768' || return 1
  [ "$(active)" = "$window" ]
}
colour_of_root() {
  import -window root -depth 8 ppm:- 2>/dev/null | convert - -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}

xdotool key F5
wait_for 'on_projector one.pdf' "one.pdf full screen on the projector, in front"
# The strip stays in sight above it: its pale background still shows at its edge.
wait_for '[ "$(colour_of_root 1504 700)" = "#F4F8FC" ]' "the strip above the full-screen window"

# The missing file: nothing opens and no Orvane window comes; the next key opens the entry after it.
xdotool key F5
xdotool key F5
wait_for 'on_projector two.pdf' "two.pdf full screen on the projector, after the missing file"
[ "$(orvane_windows)" = "$before" ] || fail "an Orvane window came up for the missing file"
[ "$(grep -c gone.pdf "$OPENED")" = 0 ] || fail "the missing file was handed to the desktop"

# Black-out over the projector, and back.
[ "$(colour_of_root 1600 400)" = "#FFFFFF" ] || fail "the projector does not show two.pdf: $(colour_of_root 1600 400)"
xdotool key b
wait_for '[ "$(colour_of_root 1600 400)" = "#000000" ]' "the projector blacked out"
[ "$(colour_of_root 400 400)" != "#000000" ] || fail "the teacher's screen was blacked out too"
xdotool key b
wait_for '[ "$(colour_of_root 1600 400)" = "#FFFFFF" ]' "the projector given back"

# A file no program opens: no Orvane window; the next key goes on.
xdotool key F5
wait_for 'grep -q notes.xyz "$OPENED"' "notes.xyz handed to the desktop"
xdotool key F5
wait_for 'on_projector three.pdf' "three.pdf full screen on the projector, after the file no program opens"
[ "$(orvane_windows)" = "$before" ] || fail "an Orvane window came up for the file no program opens"
! grep -qx -e F5 -e b "$WORK/holder.keys" || fail "the other program got the clicker's keys: $(cat "$WORK/holder.keys")"

click_at "$run" 690 489
wait_for '! window_of_size $ORVANE_PID 756x513 >/dev/null' "the Run screen to close"
close_window "$intro"
wait "$ORVANE_PID" || true
ORVANE_PID=""
echo "projector class: all checks passed"
