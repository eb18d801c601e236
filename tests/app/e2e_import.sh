#!/usr/bin/env bash
# End to end, as a user would: start VORIX under a virtual display, choose the
# Free-Form .INP format in the start-up panel's list, press Import, accept the import
# options, type the path of a copy of tests/data/import/rutile.inp into the file
# dialog, answer Yes to calculating it, and keep a screenshot of the graphics window
# (BUILD_DIR/artifacts/e2e-import-*.png). Then quit with Ctrl+Q, Yes, and No to saving
# the imported data set.
#
#   e2e_import.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
#
# The panel's controls are placed by the toolkit without a window manager; their
# positions were measured on this layout (Xvfb, the default GTK theme and fonts).
set -euo pipefail
vorix=$(realpath "$1")
src=$(realpath "$2")
build=$(realpath "$3")
art="$build/artifacts"
mkdir -p "$art"
rm -f "$art"/e2e-import-*
work=$(mktemp -d)
trap 'kill "${xpid:-}" "${vpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"

fail() {
  import -window root "$art/e2e-import-failed.png" 2>/dev/null || true
  echo "FAIL: $*" >&2
  exit 1
}

step=0
shot() {
  step=$((step + 1))
  sleep 0.3
  import -window root "$art/e2e-import-$step-$1.png"
}

# Waits for the window titled exactly $1 to be shown; prints it.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) || true
  [ -n "$id" ] || fail "no \"$1\" window"
  sleep 0.5
  echo "$id"
}

# Message boxes have no title: the visible untitled window bigger than a point and
# smaller than the screen. Waits for one; prints it.
msgbox() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" -gt 1 ] && [ "$WIDTH" -lt 1280 ]; then
        sleep 0.3
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no message box after $1"
}

# Waits until window $1 is gone.
gone() {
  for _ in $(seq 100); do
    xdotool getwindowgeometry "$1" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 stayed up"
}

# answer WINDOW K N: clicks the K-th (from 0) of the N buttons that share the bottom
# row of a message box, then waits for it to close.
answer() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH * (2 * $2 + 1) / (2 * $3))) $((HEIGHT - 15)) click 1
  gone "$1"
}

# OK sits at the bottom right of every dialog.
ok() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH - 50)) $((HEIGHT - 25)) click 1
  gone "$1"
}

cp -r "$src/data" "$work/data"
mkdir -p "$work/structures"
cp "$src/tests/data/import/rutile.inp" "$work/structures/rutile.inp"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work/data" && exec "$vorix") &
vpid=$!
start=$(window "VORIX Startup Window")
sleep 0.5
xdotool windowfocus --sync "$start" 2>/dev/null || xdotool windowfocus "$start"

# The format list opens on a click; Home picks its first entry, Free-Form .INP.
xdotool mousemove --window "$start" 330 150 click 1
sleep 0.5
xdotool key Home Return
sleep 0.3
shot panel
xdotool mousemove --window "$start" 50 150 click 1  # Import

w=$(window "Import File")
shot options
ok "$w"

w=$(window "Import FreeForm .*File")
# Typing a path opens the dialog's location field.
xdotool type --delay 20 "$work/structures/rutile.inp"
sleep 0.3
shot file-dialog
xdotool key Return
gone "$w"

box=$(msgbox "the file dialog")
shot calculate-question
answer "$box" 1 2  # No, Yes: calculate now

g=$(window "VORIX \[rutile.vxm\]")
sleep 1
shot graphics

xdotool windowfocus --sync "$g" 2>/dev/null || xdotool windowfocus "$g"
xdotool key --window "$g" ctrl+q
box=$(msgbox "Ctrl+Q")
answer "$box" 1 2  # No, Yes: quit
box=$(window "Save changes to file:")
shot save-question
answer "$box" 0 3  # No, Cancel, Yes: the imported data set is not saved
for _ in $(seq 50); do kill -0 "$vpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$vpid" 2>/dev/null && fail "the program did not quit"
wait "$vpid" || fail "the program ended with an error"

# The imported data set was named after the structure file and entered the recent files.
grep -qF "file1=$work/structures/rutile.vxm" "$HOME/.VORIX" ||
  fail "the recent-files list does not start with rutile.vxm: $(cat "$HOME/.VORIX" 2>/dev/null)"
echo "e2e_import: ok"
