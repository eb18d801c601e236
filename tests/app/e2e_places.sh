#!/usr/bin/env bash
# End to end, under a window manager (openbox) as on a desktop: each window opens where
# the settings keep it, and full screen gives the graphics window back as it was.
# A first start writes the settings; the places of the start-up, graphics and text
# windows are then put into them. The start-up window opens at its place and leaves
# it unchanged in the settings; the graphics window of a sample named on the command
# line opens at its place, comes back from full screen (Escape) at its place and size
# three times over, and keeps them in the settings; a text file named on the command
# line opens at the text window's place.
#
#   e2e_places.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The pictures are kept as BUILD_DIR/artifacts/e2e-places-*.png.
set -euo pipefail
E2E_NAME=places
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
command -v openbox >/dev/null || fail "no openbox: run scripts/deps"

cp -r "$src/data" "$work/data"
cp "$src/data/samples/halite.vxm" "$work/halite.vxm"
printf 'A report\n' >"$work/report.vxo"
settings="$HOME/.VORIX"
e2e_xvfb
e2e_wm

# at WINDOW NAME X Y [W H]: the window's frame (e2e_lib.sh: the rectangle the settings
# keep) stands at X, Y (and is W x H).
at() {
  local f fx fy fw fh
  settle
  f=$(frame "$1")
  echo "$2: $f"
  read -r fx fy fw fh <<<"$f"
  [ "$fx $fy" = "$3 $4" ] || fail "the $2 stands at $fx $fy, not at its place $3 $4"
  if [ $# -gt 4 ]; then [ "$fw $fh" = "$5 $6" ] || fail "the $2 is $fw x $fh, not $5 x $6"; fi
}

# kept LINE TEXT: the settings keep TEXT on their line LINE of DERODA.
kept() {
  local v
  v=$(sed -n "s/^line$1=\"\\(.*\\)\"$/\\1/p" "$settings")
  [ "$v" = "$2" ] || fail "the settings keep \"$v\" on line $1, not \"$2\""
}

# clientwidth WINDOW WIDTH: true when the window's client area is WIDTH wide.
e2e_clientwidth() { [ "$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')" = "$2" ]; }
e2e_notclientwidth() { ! e2e_clientwidth "$@"; }

# --- the settings, with the places ---------------------------------------------------
e2e_start "$work/data"
s=$(window "VORIX Startup Window")
e2e_quitnow "$s"
[ -s "$settings" ] || fail "the first start left no $settings"
sed -i 's/^line36=.*/line36=" 250 250 500 400 0"/; s/^line37=.*/line37=" 300 200 900 700 1"/;
        s/^line43=.*/line43=" 350 150 500 400 0"/' "$settings"

# --- the start-up window ---------------------------------------------------------------
e2e_start "$work/data"
s=$(window "VORIX Startup Window")
shot startup
at "$s" "start-up window" 250 250 500 400
e2e_quitnow "$s"
kept 36 " 250 250 500 400 0"

# --- the graphics window of a file named on the command line, and full screen ----------
e2e_start "$work/data" "$work/halite.vxm"
g=$(window 'VORIX \[halite.vxm\]')
shot graphics
at "$g" "graphics window" 300 200 900 700
# A key sent to a window just given the keyboard may get lost under the window manager
# of a loaded machine: each step's keys are sent again while the program is idle and
# the step has not happened.
e2e_fullscreen() {
  focus "$g"
  xdotool key --clearmodifiers alt+m
  settle
  xdotool key f  # Modes > Fullscreen
  settle
  e2e_clientwidth "$g" 1280 || { xdotool key Escape; false; }  # a menu left open closes
}
e2e_escape() {
  focus "$g"
  xdotool key --clearmodifiers Escape
  settle
  e2e_notclientwidth "$g" 1280
}
for k in 1 2 3; do
  waitfor "$E2E_LIMIT" "Modes > Fullscreen did not fill the screen" e2e_fullscreen
  shot "fullscreen-$k"
  waitfor "$E2E_LIMIT" "Escape did not leave full screen" e2e_escape
  shot "after-fullscreen-$k"
  at "$g" "graphics window after full screen $k" 300 200 900 700
done
e2e_quit "$g"
kept 37 " 300 200 900 700 1"

# --- a text file named on the command line -------------------------------------------
e2e_start "$work/data" "$work/report.vxo"
t=$(window "VORIX Text File: report.vxo")
shot text
at "$t" "text window" 350 150 500 400
# The start-up window stands beside it (the text window overlaps it): File > Quit.
waitfor "$E2E_LIMIT" "no start-up window beside the text window" e2e_find "VORIX Startup Window"
e2e_quitnow "$e2e_found"
echo "e2e_places: ok"
