#!/usr/bin/env bash
# End to end, through the view settings with the keyboard only: open the halite sample
# under a virtual display with an empty configuration; Input2 > Background Color...,
# type 0 0 128 and OK: the drawing's background takes that colour. Display > Scale
# Grid, tick "Show grid" and OK: the picture changes. Settings > Preferences...,
# choose "Centimeters" and OK: Input2 > Line Attributes... then shows its lengths in
# centimetres (its picture changes from the dash length's row down, right of the
# words before the units). Settings > Palette..., Save File... to a typed name: the file holds
# the built-in palette. Save the crystal under a typed name, quit, and read the saved
# file back with tools/vxdump: it keeps the background.
#
#   e2e_view.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The program works on a copy of the sample. Screenshots of each step are kept in
# BUILD_DIR/artifacts/e2e-view-*.png; the dialogs and drawings compared as
# e2e-view-dialog-*.png and e2e-view-drawing-*.png.
set -euo pipefail
E2E_NAME=view
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

vxdump="$build/tools/vxdump"
[ -x "$vxdump" ] || fail "no $vxdump: build the tools first"

# The built-in palette as the palette writer lays it out: colour numbers 0..15, one
# line each, three right-aligned components of four characters.
builtin_palette="   0    0    0
 255  255  255
 255    0    0
   0  255    0
   0    0  255
 255  255    0
 255    0  255
   0  255  255
  85   85   85
 170  170  170
 255    0  128
 128  255    0
   0  128  255
 255  128    0
 128    0  255
   0  255  128"

# --- helpers ---------------------------------------------------------------------
# drawing NAME: the middle of the drawing area (half the window's width and its
# height below the menu bar, clear of the bars at both sides) as
# e2e-view-drawing-NAME.png; prints the file.
drawing() {
  local png full
  png="$(e2e_prefix)-drawing-$1.png"
  full="$work/window.png"
  settle
  import -window "$g" "$full"
  eval "$(xdotool getwindowgeometry --shell "$g")"
  convert "$full" -crop "$((WIDTH / 2))x$((HEIGHT - 80))+$((WIDTH / 4))+60" +repage "$png"
  echo "$png"
}

# pixels PNG COLOUR: how many pixels of PNG have exactly that colour.
pixels() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# area PNG: its width times its height.
area() { identify -format '%[fx:w*h]' "$1"; }

# differs A B: pixels of A and B that differ.
differs() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "${n%% *}"
}

# changed A B: the top row and the left column of the part where A and B differ, over
# the area both cover; "none none" when they do not.
changed() {
  local w h n
  w=$(convert "$1" "$2" -format '%w\n' info: | sort -n | head -1)
  h=$(convert "$1" "$2" -format '%h\n' info: | sort -n | head -1)
  n=$(compare -metric AE "$1[${w}x${h}+0+0]" "$2[${w}x${h}+0+0]" null: 2>&1 || true)
  if [ "${n%% *}" = 0 ]; then
    echo "none none"
    return
  fi
  convert "$1" "$2" -crop "${w}x${h}+0+0" +repage -compose difference -composite -trim \
    -format '%[fx:page.y] %[fx:page.x]\n' info:
}

# menu KEY ITEM: opens the graphics window's menu with Alt+KEY and takes the item of
# mnemonic ITEM.
menu() {
  focus "$g"
  xdotool key --window "$g" "alt+$1"
  settle  # the menu is open
  xdotool key "$2"
}

# opendialog TITLE: waits for the dialog and gives it the keyboard; prints it.
opendialog() {
  local w
  w=$(dialog "$1")
  focus "$w"
  echo "$w"
}

# accept WINDOW: Return takes the default button, OK; waits until it has closed.
accept() {
  xdotool key Return
  gone "$1"
}

# dismiss WINDOW: Escape is Cancel.
dismiss() {
  xdotool key Escape
  gone "$1"
}

# snapshot WINDOW NAME: the dialog alone, once painted as it is now (its focus shown),
# as e2e-view-dialog-NAME.png; prints the file.
snapshot() {
  local png
  png="$(e2e_prefix)-dialog-$2.png"
  painted "$1"
  import -window "$1" "$png"
  echo "$png"
}

# --- the walk --------------------------------------------------------------------
cp -r "$src/data" "$work/data"
mkdir -p "$work/samples"
cp "$src/data/samples/halite.vxm" "$work/samples/"
e2e_xvfb

e2e_start "$work/data" "$work/samples/halite.vxm"
g=$(window 'VORIX \[halite.vxm\]')
focus "$g"
shot opened
first=$(drawing opened)
navy="#000080"
[ "$(pixels "$first" "$navy")" -eq 0 ] || fail "the opened sample's drawing already shows the new background"

# --- Input2 > Background Color: 0 0 128 --------------------------------------------
menu 2 b
w=$(opendialog "Background Color")
# The focus starts on Replot; then come the red, green and blue fields, each taking
# all its text on entry. In a field Return is OK.
xdotool key Tab
xdotool type --delay 20 "0"
xdotool key Tab
xdotool type --delay 20 "0"
xdotool key Tab
xdotool type --delay 20 "128"
shot background-dialog
accept "$w"
shot background
back=$(drawing background)
n=$(pixels "$back" "$navy")
echo "background: $n of $(area "$back") pixels of the drawing are $navy"
[ "$n" -gt $(($(area "$back") / 2)) ] || fail "the drawing's background did not take 0 0 128"

# --- Display > Scale Grid: on ------------------------------------------------------
menu d g
w=$(opendialog "Scale Grid")
# The focus starts on "Show grid": Space ticks it. A check box leaves Return to OK.
xdotool key space
xdotool key Tab
shot grid-dialog
accept "$w"
shot grid
grid=$(drawing grid)
n=$(differs "$back" "$grid")
echo "scale grid: $n pixels of the drawing changed"
[ "$n" -gt 0 ] || fail "the scale grid changed nothing in the drawing"

# --- Preferences: centimetres, seen in Line Attributes -------------------------------
menu 2 a
w=$(opendialog "Line Attributes")
inches=$(snapshot "$w" inches)
dismiss "$w"

menu s p
w=$(opendialog "Preferences")
# The focus starts on "Sounds": six more ticks and the three radius fields, then the
# scaling units: Down reaches "Centimeters" and Space chooses it (stored at once).
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
xdotool key --delay 100 Down space
shot preferences-dialog
# Back in the last radius field, Return is OK.
xdotool key shift+Tab
accept "$w"

menu 2 a
w=$(opendialog "Line Attributes")
cm=$(snapshot "$w" centimetres)
dismiss "$w"
# The captions "Dash length (in.):" and "Widths (in.):" end in "(cm):" now and the
# lengths are shown in centimetres. Measured on this layout: the Replot box and the
# "Back edges" choice take the top 78 rows of the dialog, and the words before the
# unit in both captions the left 60 columns; those must not change, and the change
# must start in the dash row just below them.
read -r top left <<<"$(changed "$inches" "$cm")"
echo "line attributes in centimetres: changed from row $top, column $left"
[ "$top" != none ] || fail "Line Attributes looks the same in centimetres"
if [ "$top" -lt 78 ] || [ "$top" -gt 90 ]; then
  fail "Line Attributes changed from row $top, not in the dash length's row"
fi
[ "$left" -ge 60 ] || fail "Line Attributes changed from column $left, left of the units in its captions"

# --- Settings > Palette: Save File -------------------------------------------------------
menu s a
w=$(opendialog "Main Palette")
shot palette-dialog
xdotool key Tab space
pal="$work/samples/builtin.pal"
f=$(dialog "Save a palette file")
shot palette-file-dialog
focus "$f"
xdotool key ctrl+a
xdotool type --delay 20 "$pal"
settle
xdotool key Return
gone "$f"
written "$pal" "Save File wrote no $pal"
[ "$(cat "$pal")" = "$builtin_palette" ] || fail "$pal does not hold the built-in palette: $(cat "$pal")"
[ "$(wc -l <"$pal")" -eq 16 ] || fail "$pal does not end its last line"
focus "$w"
dismiss "$w"

# --- save under a new name and quit -------------------------------------------------
saved="$work/samples/navy.vxm"
menu f a
e2e_savename "$saved"
written "$saved" "Save As wrote no $saved"
g=$(window 'VORIX \[navy.vxm\]')
focus "$g"
e2e_quit "$g"

record=$("$vxdump" --answer no "$saved" | grep '^background ' || true)
[ "$record" = "background 0 0 128" ] || fail "vxdump of the saved file shows '$record', not the background 0 0 128"
echo "e2e_view: ok"
