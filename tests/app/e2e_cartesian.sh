#!/usr/bin/env bash
# End to end in the Cartesian mode, as a user would: open the quasicrystal sample of
# data/cartesian (its generator's pentagonal dodecahedron: 12 faces, checked with
# vxdump) and OK the switch to the Cartesian mode; Rotation > Align Face or Vector
# on a five-fold normal (0, 1, phi) with the default alignment vector, which shows a
# pentagon face-on; Input1 > Twins > Add a rotation twin (90 degrees about z, not a
# symmetry of the icosahedral group), Calculate, and Ctrl+S: the saved crystal has
# its twin operator and two individuals of 12 faces (vxdump). Then File > Z-matrix
# Molecule: Read a water .zmt, Show: the ZMAT.KBD listing agrees atom by atom with
# vxzmat on the same file.
#
#   e2e_cartesian.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The program works on copies of the sample and of the start-up folder (Show writes
# ZMAT.KBD there). Screenshots are kept in
# BUILD_DIR/artifacts/e2e-cartesian-*.png, the saved file as e2e-cartesian-saved.vxm.
#
# There is no window manager: the graphics window sits at the top left of the screen
# and dialogs are placed by the toolkit; positions inside a dialog are relative to it
# and were measured on this layout (Xvfb, the default GTK theme and fonts). The left
# bar (152 wide) holds Calculate 312 below the menu bar (25 high), as in
# e2e_modeswitch.sh.
set -euo pipefail
E2E_NAME=cartesian
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

menubar=${VORIX_E2E_MENUBAR:-25}
leftbar=${VORIX_E2E_LEFTBAR:-152}
calculate_y=${VORIX_E2E_CALCULATE_Y:-312}
vxdump="$build/tools/vxdump"
vxzmat="$build/tools/vxzmat"
sample=quasicrystal-dodecahedron.vxm

# faces FILE: the faces of the calculated crystal, as vxdump counts them.
faces() { "$vxdump" --answer yes "$1" 2>/dev/null | grep -c '^face ' || true; }

cp "$src/data/cartesian/$sample" "$work/$sample"
n=$(faces "$work/$sample")
[ "$n" = 12 ] || fail "the sample calculates to $n faces, not the 12 of a pentagonal dodecahedron"

e2e_xvfb
cp -r "$src/data" "$work/data"
e2e_start "$work/data" "$work/$sample"
box=$(msgbox "opening a Cartesian file")
shot switch-question
answer "$box" ok  # switch to the Cartesian mode
g=$(window "VORIX \[$sample\]")
focus "$g"
shot opened

# --- Rotation > Align Face or Vector: a five-fold normal towards the viewer -----------
xdotool key --window "$g" alt+r
settle  # the menu is open
xdotool key a
w=$(dialog "Align Cartesian Face or Vector")
xdotool mousemove --window "$w" 26 73 click 1  # Align on: Face
setfield "$w" 147 87 0
setfield "$w" 250 87 1
setfield "$w" 353 87 1.6180339887
xdotool mousemove --window "$w" 26 169 click 1  # Use default alignment vector
shot align-dialog
ok "$w"
shot pentagon-face-on

# --- Input1 > Twins > Add: a rotation twin --------------------------------------------
focus "$g"
xdotool key --window "$g" alt+1
settle
xdotool key w
list=$(dialog "Twins")
xdotool mousemove --window "$list" 350 379 click 1  # Add...
w=$(dialog "Twin Operator \\(Cartesian\\)")
xdotool mousemove --window "$w" 24 137 click 1  # Rotation
setfield "$w" 243 132 90
setfield "$w" 120 171 0
setfield "$w" 220 171 0
setfield "$w" 325 171 1
shot twin-operator
ok "$w"
shot twins-list
ok "$list"

# --- Calculate, save ------------------------------------------------------------------
focus "$g"
xdotool mousemove --window "$g" $((leftbar / 2)) $((calculate_y + menubar)) click 1
shot twinned
cp "$work/$sample" "$work/before.vxm"
focus "$g"
xdotool key --window "$g" ctrl+s
box=$(msgbox "Ctrl+S")  # "Save current orientation as initial rotations ?"
shot orientation-question
answer "$box" no
rewritten "$work/$sample" "$work/before.vxm" "Ctrl+S did not write $work/$sample"
cp "$work/$sample" "$art/e2e-cartesian-saved.vxm"
out=$("$vxdump" --answer yes "$work/$sample" 2>/dev/null) || fail "vxdump cannot calculate the saved crystal"
crystals=$(grep -c '^crystal ' <<<"$out" || true)
n=$(grep -c '^face ' <<<"$out" || true)
echo "saved: $crystals individuals, $n faces"
[ "$crystals" = 2 ] && [ "$n" = 24 ] || fail "the saved crystal has $crystals individuals and $n faces, not 2 and 24"

# --- File > Z-matrix Molecule: Read a .zmt, Show ----------------------------------------
cp "$src/tests/data/zmatrix/water.zmt" "$work/water.zmt"
rm -f "$work/data/ZMAT.KBD"
focus "$g"
xdotool key --window "$g" alt+f
settle
xdotool key m
z=$(dialog "Construct Molecule from Z-matrix")
shot zmatrix-dialog
focus "$z"
xdotool key Return  # Read: the dialog opens with the focus on it
f=$(dialog "Read a Z-Matrix File")
# Typing a path opens the file dialog's location field.
xdotool type --delay 20 "$work/water.zmt"
settle
xdotool key Return
gone "$f"
shot zmatrix-read
focus "$z"
xdotool key Tab Tab Return  # Show
listing=$(window "Z-matrix and Cartesian Coordinates \\(File: ZMAT.KBD\\)")
shot zmatrix-listing
[ -s "$work/data/ZMAT.KBD" ] || fail "Show wrote no ZMAT.KBD"
cp "$work/data/ZMAT.KBD" "$art/e2e-cartesian-ZMAT.KBD"
# The listing's atoms (label, x, y, z, type after "Converted Cartesian coordinates:")
# against vxzmat's "atom LABEL X Y Z": the same labels in the same order, each
# coordinate within the listing's five decimals.
"$vxzmat" "$work/water.zmt" >"$work/vxzmat.out" || fail "vxzmat cannot read the .zmt file"
awk 'NR == FNR { if ($1 == "atom") { n++; l[n] = $2; x[n] = $3; y[n] = $4; z[n] = $5 } next }
     /^Converted Cartesian coordinates:/ { on = 1; next }
     on && NF == 5 { m++
       d = ($2 - x[m]) ^ 2 + ($3 - y[m]) ^ 2 + ($4 - z[m]) ^ 2
       if ($1 != l[m] || d > 3e-10) { print "atom " m ": " $0 " against " l[m] " " x[m] " " y[m] " " z[m]; bad = 1 } }
     END { if (m != n || n != 3) { print m " listed atoms, " n " from vxzmat"; bad = 1 } exit bad }' \
  "$work/vxzmat.out" "$work/data/ZMAT.KBD" || fail "ZMAT.KBD and vxzmat disagree"
ok "$z"  # Done closes the dialog and its listing window
gone "$listing"
focus "$g"

e2e_quit "$g"
echo "e2e_cartesian: ok"
