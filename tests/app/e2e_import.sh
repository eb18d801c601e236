#!/usr/bin/env bash
# End to end, as a user would: start VORIX under a virtual display, choose the
# Free-Form .INP format in the start-up panel's list, press Import, accept the import
# options, type the path of a copy of tests/data/import/rutile.inp into the file
# dialog, answer Yes to calculating it, and keep a screenshot of the graphics window
# (BUILD_DIR/artifacts/e2e-import-*.png). Then quit with Ctrl+Q, Yes, and No to saving
# the imported data set.
#
#   e2e_import.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
#
# The panel's controls are placed by the toolkit without a window manager; their
# positions were measured on this layout (Xvfb, the default GTK theme and fonts).
set -euo pipefail
E2E_NAME=import
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

cp -r "$src/data" "$work/data"
mkdir -p "$work/structures"
cp "$src/tests/data/import/rutile.inp" "$work/structures/rutile.inp"

e2e_xvfb

e2e_start "$work/data"
start=$(window "VORIX Startup Window")
focus "$start"

# The format list opens on a click; Home picks its first entry, Free-Form .INP.
xdotool mousemove --window "$start" 330 150 click 1
settle  # the list is open
xdotool key Home Return
shot panel
xdotool mousemove --window "$start" 50 150 click 1  # Import

w=$(window "Import File")
shot options
ok "$w"

w=$(window "Import FreeForm .*File")
# Typing a path opens the dialog's location field.
xdotool type --delay 20 "$work/structures/rutile.inp"
shot file-dialog
xdotool key Return
gone "$w"

box=$(msgbox "the file dialog")
shot calculate-question
answer "$box" yes  # calculate now

g=$(window "VORIX \[rutile.vxm\]")
shot graphics

focus "$g"
xdotool key --window "$g" ctrl+q
box=$(msgbox "Ctrl+Q")
answer "$box" yes  # quit
box=$(window "Save changes to file:")
shot save-question
answer "$box" no  # the imported data set is not saved
e2e_ended

# The imported data set, named after the structure file, was never saved: no data file
# holds it, so it did not enter the recent files (Open Recent could not open it).
[ -e "$work/structures/rutile.vxm" ] && fail "quitting without saving wrote rutile.vxm"
if grep -qF "rutile.vxm" "$HOME/.VORIX" 2>/dev/null; then
  fail "the unsaved import entered the recent files: $(cat "$HOME/.VORIX")"
fi
echo "e2e_import: ok"
