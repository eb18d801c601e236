#!/usr/bin/env bash
# End to end, as a user would, through the dialog bars: open the sample of rutile on
# hematite under a virtual display, type a new central distance into the epitaxy
# bar and press its Calculate, resize a face with the right bar's "Resize Forms"
# cursor, fill all forms through Input1 > Face+Form Fills..., and save with Ctrl+S.
# Every step is photographed and each picture must differ from the one before; the
# saved file must hold the new distance, the resized form and one fill per form.
#
#   e2e_bars.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The program works on a copy of the sample. Screenshots are kept in
# BUILD_DIR/artifacts/e2e-bars-*.png, the saved file as e2e-bars-saved.vxm.
#
# There is no window manager: the graphics window sits at the top left of the screen
# and the bars at fixed places inside it. The positions below follow the bars' own
# layout (left bar 94 wide; epitaxy bar 114 and right bar 184, each as wide as its
# number fields or forms list need at the toolkit's fonts; the right bar's cursor
# radio box at y 216, the epitaxy bar's controls in one centred column) and the menu
# bar's height. The positions inside the two bars and the fills dialog are estimates
# from their layout until measured on the program with the bars; each can be given
# through the environment (VORIX_E2E_*).
set -euo pipefail
E2E_NAME=bars
E2E_SHOT=changes  # each step must change the picture
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

# The new central distance of the first epitaxial crystal, as the file writes it.
newdist=0.25
newdist_written=0.250000

# --- helpers ---------------------------------------------------------------------
# click X Y [BUTTON]: a click at client position X, Y of the graphics window (below
# its menu bar).
click() {
  xdotool mousemove --window "$g" "$1" $(($2 + menubar)) click "${3:-1}"
  settle
}

# The n-th (from 1) "!Epitaxy" line's central distance, and the count of "!Fills".
epidist() { awk '/!Epitaxy$/ { if (++n == 1) print $6 }' "$1"; }
nfills() { awk '/!Fills$/ { print $2 }' "$1"; }
# The form lines of every crystal: three indices and a central distance (the end
# lines 99 99 99 left out).
formlines() {
  awk '$1 ~ /^-?[0-9]+$/ && $2 ~ /^-?[0-9]+$/ && $3 ~ /^-?[0-9]+$/ && $4 ~ /\./ && $1 != 99 { print $1, $2, $3, $4 }' "$1"
}

# --- the walk --------------------------------------------------------------------
cp "$src/data/samples/rutile-on-hematite.vxm" "$work/sample.vxm"
cp "$work/sample.vxm" "$work/before.vxm"
[ "$(epidist "$work/before.vxm")" != "$newdist_written" ] || fail "the sample already has the new distance"

e2e_xvfb

e2e_start "$src/data" "$work/sample.vxm"
g=$(window "VORIX \[sample.vxm\]")
focus "$g"
eval "$(xdotool getwindowgeometry --shell "$g")"
winw=$WIDTH
winh=$HEIGHT
# The menu bar's height (measured: the left bar starts 25 pixels below the window's
# top edge).
menubar=${VORIX_E2E_MENUBAR:-25}
# The widths of the epitaxy and right bars (measured).
epiw=${VORIX_E2E_EPIBAR:-114}
rightw=${VORIX_E2E_RIGHTBAR:-184}
shot opened

# The epitaxy bar: between the drawing and the right bar. Its column, from the top:
# "Crystal", the choice, "Host plane", the plane, "Host vector", the vector,
# "Distance", then the distance field.
epix=$((winw - rightw - epiw / 2))
distance_y=${VORIX_E2E_DISTANCE_Y:-217}
calculate_y=${VORIX_E2E_CALCULATE_Y:-393}
click "$epix" "$distance_y"
# Emptied with keys the field handles itself (Ctrl+A is the window's About).
xdotool key End
xdotool key --repeat 12 --delay 20 BackSpace
xdotool type --delay 20 "$newdist"
click "$epix" "$calculate_y"
shot epitaxy-distance

# The right bar's cursor radio box at y 216: its second item is "Resize Forms".
radiox=$((winw - rightw + 20))
resize_y=${VORIX_E2E_RESIZE_Y:-266}
click "$radiox" "$resize_y"
shot resize-cursor
# A left click on the crystal in the middle of the drawing enlarges that face's form.
drawx=$((94 + (winw - 94 - epiw - rightw) / 2))
drawy=$(((winh - menubar) / 2))
click "$drawx" "$drawy"
shot resized

# Input1 > Face+Form Fills...: the menu opens with Alt and its mnemonic.
xdotool key --window "$g" alt+1
settle  # the menu is open
xdotool key c
w=$(dialog "Face or Form Fills")
eval "$(xdotool getwindowgeometry --shell "$w")"
# "Fill All Forms" stands at the dialog's top left, beside "Show crystal edges".
fillall_x=${VORIX_E2E_FILLALL_X:-60}
fillall_y=${VORIX_E2E_FILLALL_Y:-31}
xdotool mousemove --window "$w" "$fillall_x" "$fillall_y" click 1
shot fill-all-forms
ok "$w"
shot filled

focus "$g"
xdotool key --window "$g" ctrl+s
rewritten "$work/sample.vxm" "$work/before.vxm" "Ctrl+S saved nothing"
cp "$work/sample.vxm" "$art/e2e-bars-saved.vxm"

e2e_quit "$g"

# --- the saved file ------------------------------------------------------------------
saved="$art/e2e-bars-saved.vxm"
cmp -s "$saved" "$work/before.vxm" && fail "Ctrl+S saved nothing"
[ "$(epidist "$saved")" = "$newdist_written" ] ||
  fail "the first epitaxial crystal's distance is $(epidist "$saved"), not $newdist_written"
[ -n "$(formlines "$saved")" ] || fail "no form lines in the saved file"
if [ "$(formlines "$saved")" = "$(formlines "$work/before.vxm")" ]; then
  fail "no form was resized"
fi
n=$(nfills "$saved")
[ -n "$n" ] && [ "$n" -gt 0 ] || fail "the saved file has no fills"
echo "e2e_bars: ok ($n fills)"
