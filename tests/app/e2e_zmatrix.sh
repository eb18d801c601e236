#!/usr/bin/env bash
# End to end, under a window manager (openbox) with a panel along the bottom of the
# screen, as on a desktop: File > Z-matrix Molecule, Read a water .zmt, Show. The
# listing window opens wholly within the work area (the screen less the panel, which
# the program reads as the display's client area) and clear of the dialog, its frame
# included, and so again each time the dialog is opened anew and Show opens the
# listing where the last one was.
#
#   e2e_zmatrix.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The pictures are kept as BUILD_DIR/artifacts/e2e-zmatrix-*.png.
set -euo pipefail
E2E_NAME=zmatrix
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
command -v openbox >/dev/null || fail "no openbox: run scripts/deps"
[ -f /etc/xdg/openbox/rc.xml ] || fail "no /etc/xdg/openbox/rc.xml: run scripts/deps"

cp -r "$src/data" "$work/data"
cp "$src/tests/data/zmatrix/water.zmt" "$work/water.zmt"
# The panel: 40 pixels along the bottom that windows keep clear of.
sed 's|<bottom>0</bottom>|<bottom>40</bottom>|' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
e2e_xvfb
e2e_wm "$work/rc.xml"
read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
echo "work area: $ax $ay $aw $ah"
[ "$ah" = 984 ] || fail "the panel leaves a work area $ah high, not 984"

# within NAME X Y W H: the rectangle lies wholly in the work area.
within() {
  [ "$2" -ge "$ax" ] && [ "$3" -ge "$ay" ] && [ $(($2 + $4)) -le $((ax + aw)) ] && [ $(($3 + $5)) -le $((ay + ah)) ] ||
    fail "the $1 ($2 $3 $4 $5) reaches out of the work area ($ax $ay $aw $ah)"
}

# apart NAME X Y W H X Y W H: the two rectangles have no pixel in common.
apart() {
  [ $(($2 + $4)) -le "$6" ] || [ $(($6 + $8)) -le "$2" ] || [ $(($3 + $5)) -le "$7" ] || [ $(($7 + $9)) -le "$3" ] ||
    fail "the $1 ($2 $3 $4 $5) covers the dialog ($6 $7 $8 $9)"
}

# zmatrix: File > Z-matrix Molecule... of the start-up window; prints the dialog.
zmatrix() {
  focus "$s"
  xdotool key --window "$s" alt+f
  settle
  xdotool key m
  dialog "Construct Molecule from Z-matrix"
}

e2e_start "$work/data"
s=$(window "VORIX Startup Window")
z=$(zmatrix)
focus "$z"
xdotool key Return  # Read: the dialog opens with the focus on it
f=$(dialog "Read a Z-Matrix File")
xdotool type --delay 20 "$work/water.zmt"  # typing a path opens the location field
settle
xdotool key Return
gone "$f"
for k in 1 2 3; do
  if [ "$k" -gt 1 ]; then z=$(zmatrix); fi
  focus "$z"
  xdotool key Tab Tab Return  # Show
  listing=$(window "Z-matrix and Cartesian Coordinates \\(File: ZMAT.KBD\\)")
  shot "listing-$k"
  read -r lx ly lw lh < <(frame "$listing")
  read -r dx dy dw dh < <(frame "$z")
  echo "show $k: listing $lx $ly $lw $lh, dialog $dx $dy $dw $dh"
  within "listing window at show $k" "$lx" "$ly" "$lw" "$lh"
  apart "listing window at show $k" "$lx" "$ly" "$lw" "$lh" "$dx" "$dy" "$dw" "$dh"
  ok "$z"  # Done closes the dialog and its listing window
  gone "$listing"
done
e2e_quitnow "$s"
echo "e2e_zmatrix: ok"
