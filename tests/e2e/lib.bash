# Shared set-up for the end-to-end tests: a copy of the installation in a temporary folder, a
# private Xvfb, a temporary HOME and TMPDIR, and a stand-in xdg-open that records what the desktop
# was asked to open (one line per call in $OPENED).
# With ORVANE_E2E_INSTALLED=1 the program given is an installed one (the package unpacked into a
# read-only tree): it runs where it lies, and its lessons and settings are in the user's folders.
# The tests reach the program as $PROGRAM, the lesson folder as $LESSONS, the data folder as $DATA.
set -euo pipefail

ORVANE_BUILT=$1
E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=$(mktemp -d)
APP=$WORK/app
OPENED=$WORK/opened.log
XVFB_PID=""
ORVANE_PID=""

cleanup() {
  [ -n "$ORVANE_PID" ] && kill "$ORVANE_PID" 2>/dev/null || true
  # Xvfb removes its socket as it goes: waiting for it keeps it from removing the socket of the
  # next test's Xvfb, which may already have taken the same display number.
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- handed to the desktop:" >&2
  cat "$OPENED" >&2
  echo "--- Orvane's output:" >&2
  cat "$WORK/orvane.log" >&2
  echo "--- Xvfb's output:" >&2
  cat "$WORK/xvfb.log" >&2
  exit 1
}

mkdir -p "$WORK/home" "$WORK/tmp" "$WORK/stub" "$WORK/runtime"
chmod 700 "$WORK/runtime"
if [ -n "${ORVANE_E2E_INSTALLED:-}" ]; then
  PROGRAM=$ORVANE_BUILT
  DATA=$(cd "$(dirname "$ORVANE_BUILT")/../share/orvane" && pwd)
  LESSONS=$WORK/home/.local/share/Orvane/Lessons
  SETTINGS=$WORK/home/.config/Orvane/orvane.INI
else
  mkdir -p "$APP/Lessons"
  cp "$ORVANE_BUILT" "$APP/orvane"
  built_dir=$(dirname "$ORVANE_BUILT")
  cp -r "$built_dir/Help" "$built_dir/SampleFiles" "$APP/"
  # Orvane's own parts: the preview helper, the library it shares with its modules, the modules.
  cp -r "$built_dir/orvane-preview" "$built_dir"/liborvane_*.so "$built_dir/modules" "$APP/"
  PROGRAM=$APP/orvane
  DATA=$APP
  LESSONS=$APP/Lessons
  SETTINGS=$APP/orvane.INI
fi
: >"$OPENED"
cat >"$WORK/stub/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
STUB
chmod +x "$WORK/stub/xdg-open"
cp "$WORK/stub/xdg-open" "$WORK/stub/xdg-email"

export PATH="$WORK/stub:$PATH" HOME="$WORK/home" TMPDIR="$WORK/tmp" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME XDG_CONFIG_HOME BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DESKTOP_SESSION \
  XDG_SESSION_DESKTOP WAYLAND_DISPLAY 2>/dev/null || true

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.bash"
start_xvfb "$WORK/xvfb.log" || fail "Xvfb did not start"

# Waits up to thirty seconds for a condition (CI machines can be busy).
wait_for() {
  for _ in $(seq 300); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for: ${2:-$1}"
}

wait_for 'xdpyinfo >/dev/null 2>&1' "the X display $DISPLAY to take connections"

start_orvane() {
  "$PROGRAM" "$@" >"$WORK/orvane.log" 2>&1 &
  ORVANE_PID=$!
}

# Visible top-level windows of a process with the given size ("592x384").
window_of_size() {
  local pid=$1 size=$2 w
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '.*' 2>/dev/null); do
    if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: $size"; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# A visible top-level window of a process other than the ones named after it (a message or a
# dialog that has just opened above them).
other_window() {
  local pid=$1 w
  shift
  for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '.*' 2>/dev/null); do
    case " $* " in *" $w "*) continue ;; esac
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: 1280x1024" && continue
    echo "$w"
    return 0
  done
  return 1
}

# Clicks at a point given relative to a window's top-left corner.
click_at() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

press() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$@"
}

# Presses a key on a window until the window has gone: a window just mapped may not take keys yet.
press_until_gone() {
  local window=$1 key=$2
  for _ in $(seq 50); do
    xdotool getwindowgeometry "$window" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$window" || return 0
    press "$window" "$key" 2>/dev/null || true
    sleep 0.2
  done
  fail "the window $window did not go away after $key"
}

# Gives a window the keyboard and waits until it has it: keys sent before then would be lost.
focus() {
  local window=$1
  wait_for 'xdotool windowfocus "$window" 2>/dev/null; [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]' \
    "the keyboard focus on window $window"
}

# The colour painted at a point of a window, as #RRGGBB.
colour_at() {
  local window=$1 x=$2 y=$3
  import -window "$window" -depth 8 ppm:- 2>/dev/null | convert - -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Asks a window to close, as its close box does.
close_window() {
  python3 "$E2E/close_window.py" "$1"
}

# Answers Orvane's open-file dialog, opened over `window`, with a typed path.
choose_in_file_dialog() {
  local window=$1 path=$2 chooser
  wait_for 'chooser=$(other_window $ORVANE_PID $intro $window)' "the open-file dialog"
  [ "$(xdotool getwindowname "$chooser")" = "File to open" ] || fail "the dialog's caption: $(xdotool getwindowname "$chooser")"
  focus "$chooser"
  xdotool type --delay 10 "$path"
  press_until_gone "$chooser" Return
}

# Writes lesson n into the lesson folder; the other arguments are lesson_file.py's.
write_lesson() {
  local number=$1
  shift
  mkdir -p "$LESSONS"
  python3 "$E2E/lesson_file.py" "$LESSONS/$(printf 'LES_%03d.VQL' "$number")" "$@"
}

# The settings file's path; its folder is made, so that a test can write the file before a start.
settings_file() {
  mkdir -p "$(dirname "$SETTINGS")"
  echo "$SETTINGS"
}

# Exit on the opening screen, then a key on the end screen: Orvane must end with 0.
exit_through_end_screen() {
  local intro=$1 final code=0
  click_at "$intro" 545 359
  wait_for 'final=$(window_of_size $ORVANE_PID 1280x1024)' "the end screen"
  press "$final" a
  wait "$ORVANE_PID" || code=$?
  ORVANE_PID=""
  [ "$code" = 0 ] || fail "the end screen ended with $code"
}
