#!/usr/bin/env bash
# End to end, a walk through the graphics window as a user makes it: open a sample
# crystal named on the command line, enter a trigonal crystal with File > New (Ctrl+N)
# from the graphics window and answer Yes to calculating it, and check that the
# drawing shows the new crystal at once, without Replot (the drawing area differs from
# the one before); then save the untitled crystal with Ctrl+S, which must ask for its
# name in the Save As dialog, and check the file it writes.
#
#   e2e_walk.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# Screenshots of each step are kept in BUILD_DIR/artifacts/e2e-walk-*.png.
set -euo pipefail
E2E_NAME=walk
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
e2e_readcase "$src/tests/app/e2e_new/rhombohedron.case"

# drawing WINDOW NAME: the drawing area of the graphics window (between the left and
# right bars, which show the crystal's axes and forms and change with it) as
# e2e-walk-drawing-NAME.png; prints the file.
drawing() {
  local png full
  png="$(e2e_prefix)-drawing-$2.png"
  full="$work/window.png"
  settle
  import -window "$1" "$full"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  # The bars take less than a quarter of the width on each side; the menu bar stands
  # at the top.
  convert "$full" -crop "$((WIDTH / 2))x$((HEIGHT - 80))+$((WIDTH / 4))+60" +repage "$png"
  echo "$png"
}

cp -r "$src/data" "$work/data"
mkdir -p "$work/samples"
cp "$src/data/samples/halite.vxm" "$work/samples/"
e2e_xvfb

# --- a sample opened ----------------------------------------------------------------
e2e_start "$work/data" "$work/samples/halite.vxm"
g=$(window 'VORIX \[halite.vxm\]')
focus "$g"
shot opened
before=$(drawing "$g" sample)

# --- New from the graphics window ---------------------------------------------------
xdotool key --window "$g" ctrl+n
e2e_wizard
g=$(window 'VORIX \[Untitled.vxm\]')
shot new-crystal
after=$(drawing "$g" new)
changed=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
echo "New: ${changed%% *} pixels of the drawing changed"
[ "${changed%% *}" != "0" ] || fail "after New the drawing still shows the sample crystal"

# (The switch to the Cartesian mode and back is walked by e2e_modeswitch.sh.)

# --- the first save asks for a name -------------------------------------------------
focus "$g"
xdotool key --window "$g" ctrl+s
saved="$work/samples/rhombohedron.vxm"
e2e_savename "$saved"
written "$saved" "the name dialog wrote no $saved"
for d in data samples; do
  [ -e "$work/$d/Untitled.vxm" ] && fail "the save wrote $d/Untitled.vxm besides the name chosen"
done
g=$(window 'VORIX \[rhombohedron.vxm\]')
grep -qF "$title" "$saved" || fail "$saved does not hold the crystal entered: $(head -3 "$saved")"

focus "$g"
xdotool key --window "$g" ctrl+q
box=$(msgbox "Ctrl+Q")
shot quit-question
answer "$box" yes  # quit
e2e_ended
echo "e2e_walk: ok"
