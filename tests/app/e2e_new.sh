#!/usr/bin/env bash
# End to end, as a user would: enter a crystal through the New wizard under a virtual
# display with clicks and keys only, save it with Ctrl+S in the graphics window (the
# first save asks for the name: Untitled.vxm is typed into the Save As dialog), quit,
# and compare the saved Untitled.vxm byte for byte with the file mknewref writes for
# the same case without windows.
#
#   e2e_new.sh VORIX_BINARY SOURCE_DIR BUILD_DIR [CASE]
# CASE (default tests/app/e2e_new/cube.case) is read here (e2e_readcase) to drive the
# dialogs and by mknewref; its format is described in tools/mknewref.cpp. The program starts in a
# copy of data/ with an empty configuration; New names the data set Untitled.vxm in
# the folder it was started from. Screenshots of each step are kept in
# BUILD_DIR/artifacts/e2e-new-*.png.
#
# The wizard's dialogs are driven by e2e_wizard (e2e_lib.sh) at positions measured on
# this layout.
set -euo pipefail
E2E_NAME=new
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
case_file=$(realpath "${4:-$src/tests/app/e2e_new/cube.case}")

# --- the case -------------------------------------------------------------------
e2e_readcase "$case_file"

# --- the reference ---------------------------------------------------------------
"$build/tools/mknewref" "$case_file" "$work/reference.vxm" || fail "mknewref could not write the reference"

# --- the walk --------------------------------------------------------------------
cp -r "$src/data" "$work/data"
e2e_xvfb

e2e_start "$work/data"
start=$(window "VORIX Startup Window")
focus "$start"
xdotool key --window "$start" ctrl+n
e2e_wizard

g=$(window "VORIX \[Untitled.vxm\]")
shot graphics
focus "$g"
xdotool key --window "$g" ctrl+s
# The first save of a new data set asks for its name; the name typed is the one it
# proposes, in the folder it was started from.
saved="$work/data/Untitled.vxm"
e2e_savename "$saved"
written "$saved" "Ctrl+S and the name dialog wrote no $saved"
cp "$saved" "$art/e2e-new-saved.vxm"

focus "$g"
xdotool key --window "$g" ctrl+q
box=$(msgbox "Ctrl+Q")
shot quit-question
answer "$box" yes  # quit
e2e_ended

# The file as saved, not rewritten on quitting, equals the headless reference.
if ! cmp "$work/reference.vxm" "$saved"; then
  cp "$work/reference.vxm" "$art/e2e-new-reference.vxm"
  diff "$work/reference.vxm" "$saved" >&2 || true
  fail "the saved file differs from the reference"
fi
echo "e2e_new: ok"
