#!/usr/bin/env bash
# End to end, as a user would: enter a crystal through the New wizard under a virtual
# display with clicks and keys only, save it with Ctrl+S in the graphics window, quit,
# and compare the saved Untitled.vxm byte for byte with the file mknewref writes for
# the same case without windows.
#
#   e2e_new.sh VORIX_BINARY SOURCE_DIR BUILD_DIR [CASE]
# CASE (default tests/app/e2e_new/cube.case) is read here to drive the dialogs and by
# mknewref; its format is described in tools/mknewref.cpp. The program starts in a
# copy of data/ with an empty configuration; New names the data set Untitled.vxm in
# the folder it was started from. Screenshots of each step are kept in
# BUILD_DIR/artifacts/e2e-new-*.png.
#
# The dialogs are placed by the toolkit without a window manager, so positions are
# taken relative to each dialog; they were measured on this layout (Xvfb, the default
# GTK theme and fonts).
set -euo pipefail
E2E_NAME=new
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
case_file=$(realpath "${4:-$src/tests/app/e2e_new/cube.case}")

# --- the case -------------------------------------------------------------------
title="" system="" cell=() class="" forms=()
while read -r key rest; do
  case "$key" in
    title) title=$rest ;;
    system) system=$rest ;;
    cell) read -r -a cell <<<"$rest" ;;
    class) class=$rest ;;
    form) forms+=("$rest") ;;
    "") ;;
    *) fail "unknown keyword in $case_file: $key" ;;
  esac
done <"$case_file"

# Entries of the crystal-system choice, in order, and the cell fields each shows.
systems=("unit Cartesian" triclinic monoclinic orthorhombic "trigonal rhombohedral" "trigonal hexagonal"
         tetragonal hexagonal cubic)
declare -A shown=([triclinic]="a b c alpha beta gamma" [monoclinic]="a b c beta" [orthorhombic]="a b c"
                  ["trigonal rhombohedral"]="a alpha" ["trigonal hexagonal"]="a c" [tetragonal]="a c"
                  [hexagonal]="a c" [cubic]="a")
# Cell fields in the "Title - Axes" dialog.
declare -A cellat=([a]="94 179" [b]="226 179" [c]="379 179" [alpha]="94 210" [beta]="226 210" [gamma]="379 210")
# Class buttons in the "Point Symmetry" dialog, by class code.
declare -A classat=([1]="23 100" [2]="23 126" [3]="23 173" [4]="23 199" [5]="23 225" [6]="23 272" [7]="23 298"
  [8]="23 324" [9]="137 100" [10]="137 126" [11]="137 152" [111]="137 178" [12]="137 204" [112]="137 230"
  [13]="137 257" [113]="137 283" [14]="250 100" [15]="250 126" [16]="250 152" [17]="250 178" [18]="250 204"
  [19]="250 230" [119]="250 257" [20]="250 283" [21]="376 100" [22]="376 126" [23]="376 152" [24]="376 178"
  [25]="376 204" [26]="376 230" [126]="376 257" [27]="376 283" [28]="503 100" [29]="503 126" [30]="503 152"
  [31]="503 178" [32]="503 204")
choice=-1
for i in "${!systems[@]}"; do [ "${systems[$i]}" = "$system" ] && choice=$i; done
[ "$choice" -gt 0 ] || fail "the case's system is not one this script enters: '$system'"
[ -n "${classat[$class]:-}" ] || fail "no class button for class '$class'"
[ "${#forms[@]}" -gt 0 ] || fail "the case has no forms"

# --- the reference ---------------------------------------------------------------
"$build/tools/mknewref" "$case_file" "$work/reference.vxm" || fail "mknewref could not write the reference"

# --- the walk --------------------------------------------------------------------
cp -r "$src/data" "$work/data"
e2e_xvfb

e2e_start "$work/data"
start=$(window "VORIX Startup Window")
sleep 0.5
focus "$start"
xdotool key --window "$start" ctrl+n

box=$(msgbox "New")
shot defaults-question
answer "$box" 0 3  # No, Cancel, Yes: no display defaults

w=$(dialog "Title - Axes")
setfield "$w" 227 80 "$title"
# The choice opens its list on a click; Home and Down pick the entry.
xdotool mousemove --window "$w" 209 134 click 1
sleep 0.5
xdotool key Home
for _ in $(seq "$choice"); do xdotool key Down; done
xdotool key Return
sleep 0.5
w=$(dialog "Title - Axes")  # shown again with the system's cell fields
i=0
for f in ${shown[$system]}; do
  [ "$i" -lt "${#cell[@]}" ] || break
  setfield "$w" ${cellat[$f]} "${cell[$i]}"
  i=$((i + 1))
done
shot title-axes
ok "$w"

w=$(dialog "Point Symmetry")
xdotool mousemove --window "$w" ${classat[$class]} click 1
shot point-symmetry
ok "$w"

box=$(msgbox "Point Symmetry")
shot donnay-harker-question
answer "$box" 0 2  # No, Yes: forms typed in

list=$(dialog "Forms List")
n=0
for f in "${forms[@]}"; do
  read -r h k l dist <<<"$f"
  xdotool mousemove --window "$list" 340 370 click 1  # Add
  w=$(dialog "Add/Revise Form")
  setfield "$w" 156 63 "$h"
  setfield "$w" 207 63 "$k"
  setfield "$w" 259 63 "$l"
  setfield "$w" 179 95 "$dist"
  n=$((n + 1))
  shot "form-$n"
  ok "$w"
done
shot forms-list
ok "$list"

box=$(msgbox "Forms List")
shot calculate-question
answer "$box" 1 2  # No, Yes: calculate now

g=$(window "VORIX \[Untitled.vxm\]")
sleep 0.5
shot graphics
focus "$g"
xdotool key --window "$g" ctrl+s
saved="$work/data/Untitled.vxm"
for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done
[ -s "$saved" ] || fail "Ctrl+S wrote no $saved"
cp "$saved" "$art/e2e-new-saved.vxm"

xdotool key --window "$g" ctrl+q
box=$(msgbox "Ctrl+Q")
shot quit-question
answer "$box" 1 2  # No, Yes: quit
e2e_ended

# The file as saved, not rewritten on quitting, equals the headless reference.
if ! cmp "$work/reference.vxm" "$saved"; then
  cp "$work/reference.vxm" "$art/e2e-new-reference.vxm"
  diff "$work/reference.vxm" "$saved" >&2 || true
  fail "the saved file differs from the reference"
fi
echo "e2e_new: ok"
