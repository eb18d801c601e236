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
vorix=$(realpath "$1")
src=$(realpath "$2")
build=$(realpath "$3")
case_file=$(realpath "${4:-$src/tests/app/e2e_new/cube.case}")
art="$build/artifacts"
mkdir -p "$art"
rm -f "$art"/e2e-new-*
work=$(mktemp -d)
trap 'kill "${xpid:-}" "${vpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"

fail() {
  import -window root "$art/e2e-new-failed.png" 2>/dev/null || true
  echo "FAIL: $*" >&2
  exit 1
}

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

# --- helpers ---------------------------------------------------------------------
step=0
shot() {
  step=$((step + 1))
  sleep 0.3
  import -window root "$art/e2e-new-$step-$1.png"
}

# Waits for the dialog titled exactly $1 to be shown; prints its window.
dialog() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) || true
  [ -n "$id" ] || fail "no \"$1\" dialog"
  sleep 0.5
  echo "$id"
}

# Message boxes have no title: the visible untitled window bigger than a point and
# smaller than the screen. Waits for one to be shown; prints its window.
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

# setfield WINDOW X Y TEXT: clicks a text field and replaces what it holds.
setfield() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 20 "$4"
}

# --- the walk --------------------------------------------------------------------
cp -r "$src/data" "$work/data"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work/data" && exec "$vorix") &
vpid=$!
start=$(timeout 20 xdotool search --sync --onlyvisible --name '^VORIX Startup Window$' | head -1) || true
[ -n "$start" ] || fail "no start-up window"
sleep 1
xdotool windowfocus --sync "$start" 2>/dev/null || xdotool windowfocus "$start"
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

g=$(timeout 20 xdotool search --sync --onlyvisible --name 'VORIX \[Untitled.vxm\]' | head -1) || true
[ -n "$g" ] || fail "no graphics window for Untitled.vxm"
sleep 1
shot graphics
xdotool windowfocus --sync "$g" 2>/dev/null || xdotool windowfocus "$g"
xdotool key --window "$g" ctrl+s
saved="$work/data/Untitled.vxm"
for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done
[ -s "$saved" ] || fail "Ctrl+S wrote no $saved"
cp "$saved" "$art/e2e-new-saved.vxm"

xdotool key --window "$g" ctrl+q
box=$(msgbox "Ctrl+Q")
shot quit-question
answer "$box" 1 2  # No, Yes: quit
for _ in $(seq 50); do kill -0 "$vpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$vpid" 2>/dev/null && fail "the program did not quit"
wait "$vpid" || fail "the program ended with an error"

# The file as saved, not rewritten on quitting, equals the headless reference.
if ! cmp "$work/reference.vxm" "$saved"; then
  cp "$work/reference.vxm" "$art/e2e-new-reference.vxm"
  diff "$work/reference.vxm" "$saved" >&2 || true
  fail "the saved file differs from the reference"
fi
echo "e2e_new: ok"
