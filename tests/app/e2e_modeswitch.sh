#!/usr/bin/env bash
# End to end, as a user would: open the pyrite sample under a virtual display, switch
# to the Cartesian mode through Modes > Operate > Cartesian(DUZUVA) and OK, press the
# left bar's Calculate, switch back through Modes > Operate > Crystal(VORIX), OK and No
# to saving, and Calculate again. Both calculated pictures must show the crystal of the
# first picture: the drawing area as it was, and not empty.
#
#   e2e_modeswitch.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The program works on a copy of the sample. Screenshots are kept in
# BUILD_DIR/artifacts/e2e-modeswitch-*.png.
#
# There is no window manager: the graphics window sits at the top left of the screen,
# the left bar (152 wide, measured) and the right bar (184 wide, measured) at its sides below the
# menu bar (25 high). The left bar's Calculate button (its second button, measured at
# 312 below the menu bar) can be placed through VORIX_E2E_CALCULATE_Y.
set -euo pipefail
E2E_NAME=modeswitch
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

menubar=${VORIX_E2E_MENUBAR:-25}
leftbar=${VORIX_E2E_LEFTBAR:-152}
rightbar=${VORIX_E2E_RIGHTBAR:-184}
calculate_y=${VORIX_E2E_CALCULATE_Y:-312}
# At most this share (per mille) of the drawing may differ from the first picture: the
# same crystal drawn from the same faces, up to rounding on a few edge pixels.
maxdiff=${VORIX_E2E_MAXDIFF:-5}
# At least this share (per mille) of the drawing must differ from its background (the
# edges of the opened pyrite cover about 10).
minink=${VORIX_E2E_MININK:-5}

# drawing NAME: the drawing area of the graphics window (between the bars, below the
# menu bar, a few pixels in from each side) as e2e-modeswitch-NAME.png; prints the file.
drawing() {
  local png
  png="$(e2e_prefix)-$1.png"
  settle
  import -window "$g" -crop "${dw}x${dh}+$((leftbar + 4))+$((menubar + 4))" +repage "$png"
  echo "$png"
}

# differs A B: pixels of A and B that differ by more than a small fuzz.
differs() {
  local n
  n=$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true)
  echo "${n%% *}"
}

# ink PNG: pixels that differ from the colour of its top-left corner (the background).
ink() {
  local bg n
  bg=$(convert "$1" -format '%[pixel:p{1,1}]' info:)
  n=$(compare -metric AE -fuzz 3% "$1" -size "${dw}x${dh}" "xc:$bg" null: 2>&1 || true)
  echo "${n%% *}"
}

# operate KEY: Modes > Operate > the item with mnemonic KEY; then OK to the question.
operate() {
  focus "$g"
  xdotool key --window "$g" alt+m
  settle  # the menu is open
  xdotool key o
  settle  # and its submenu
  xdotool key "$1"
  local box
  box=$(msgbox "Modes > Operate")
  answer "$box" ok
}

calculate() {
  xdotool mousemove --window "$g" $((leftbar / 2)) $((calculate_y + menubar)) click 1
}

# same NAME PNG: PNG shows the crystal of the first picture.
same() {
  local d k
  d=$(differs "$first" "$2")
  k=$(ink "$2")
  echo "$1: $d pixels differ from the first picture, $k pixels drawn"
  [ "$k" -ge $((area * minink / 1000)) ] || fail "$1: the drawing is empty"
  [ "$d" -le $((area * maxdiff / 1000)) ] || fail "$1: the drawing is not the crystal of the first picture"
}

cp "$src/data/samples/pyrite.vxm" "$work/pyrite.vxm"
e2e_xvfb
e2e_start "$src/data" "$work/pyrite.vxm"
g=$(window "VORIX \[pyrite.vxm\]")
focus "$g"
eval "$(xdotool getwindowgeometry --shell "$g")"
dw=$((WIDTH - leftbar - rightbar - 8))
dh=$((HEIGHT - menubar - 8))
area=$((dw * dh))
shot opened
first=$(drawing standard)
[ "$(ink "$first")" -ge $((area * minink / 1000)) ] || fail "the opened sample shows no crystal"

operate c
calculate
shot cartesian
same "Cartesian" "$(drawing cartesian)"

operate r
box=$(dialog "Save changes to file:")
answer "$box" no  # the changes are not saved
calculate
shot standard-again
same "standard again" "$(drawing standard-again)"

e2e_quit "$g"
echo "e2e_modeswitch: ok"
