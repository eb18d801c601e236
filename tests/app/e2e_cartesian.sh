#!/usr/bin/env bash
# End to end in the Cartesian mode, as a user would: open the quasicrystal sample of
# data/cartesian (its generator's pentagonal dodecahedron: 12 faces, checked with
# vxdump) and OK the switch to the Cartesian mode; Rotation > Align Face or Vector
# on a five-fold normal (0, 1, phi) with the default alignment vector, which shows a
# pentagon face-on; Input1 > Twins > Add a rotation twin (90 degrees about z, not a
# symmetry of the icosahedral group), Calculate, and Ctrl+S: the saved crystal has
# its twin operator and two individuals of 12 faces (vxdump).
#
#   e2e_cartesian.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The program works on a copy of the sample. Screenshots are kept in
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
sample=quasicrystal-dodecahedron.vxm

# faces FILE: the faces of the calculated crystal, as vxdump counts them.
faces() { "$vxdump" --answer yes "$1" 2>/dev/null | grep -c '^face ' || true; }

cp "$src/data/cartesian/$sample" "$work/$sample"
n=$(faces "$work/$sample")
[ "$n" = 12 ] || fail "the sample calculates to $n faces, not the 12 of a pentagonal dodecahedron"

e2e_xvfb
e2e_start "$src/data" "$work/$sample"
box=$(msgbox "opening a Cartesian file")
shot switch-question
answer "$box" 1 2  # Cancel, OK: switch to the Cartesian mode
g=$(window "VORIX \[$sample\]")
sleep 1
focus "$g"
shot opened

# --- Rotation > Align Face or Vector: a five-fold normal towards the viewer -----------
xdotool key --window "$g" alt+r
sleep 0.5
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
sleep 0.5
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
answer "$box" 0 3  # No, Cancel, Yes
for _ in $(seq 50); do cmp -s "$work/$sample" "$work/before.vxm" || break; sleep 0.1; done
cp "$work/$sample" "$art/e2e-cartesian-saved.vxm"
out=$("$vxdump" --answer yes "$work/$sample" 2>/dev/null) || fail "vxdump cannot calculate the saved crystal"
crystals=$(grep -c '^crystal ' <<<"$out" || true)
n=$(grep -c '^face ' <<<"$out" || true)
echo "saved: $crystals individuals, $n faces"
[ "$crystals" = 2 ] && [ "$n" = 24 ] || fail "the saved crystal has $crystals individuals and $n faces, not 2 and 24"

# Z-matrix step
# (File > Z-matrix Molecule, Read a small .zmt, Show: added here with that dialog.)

e2e_quit "$g"
echo "e2e_cartesian: ok"
