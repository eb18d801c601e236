#!/usr/bin/env bash
# End to end, as a user would: start VORIX on a sample crystal under a virtual
# display, screenshot, turn the crystal with Shift+Z (stopped with Shift+Q),
# screenshot again (the pictures must differ), quit with Ctrl+Q and Return (Yes to
# "Are you sure", then Yes to storing the turned orientation, which saves the file),
# and check that the file was saved and that the configuration lists it as the most
# recent file. The program works on a copy of the sample: quitting writes it.
#
#   e2e.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The screenshots are kept in BUILD_DIR/artifacts/e2e-*.png.
set -euo pipefail
E2E_NAME=""
E2E_SHOT=changes
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

mkdir -p "$work/samples"
if [ -f "$src/data/samples/quartz.vxm" ]; then
  cp "$src/data/samples/quartz.vxm" "$work/samples/"
else
  "$build/tools/mksamples" "$work/samples" >/dev/null
fi
sample="$work/samples/quartz.vxm"
cp "$sample" "$work/quartz-before.vxm"

e2e_xvfb
# Started from data/, as the README's run command does.
e2e_start "$src/data" "$sample"
win=$(window 'VORIX \[quartz.vxm\]')
focus "$win"
shot opened

xdotool key --window "$win" shift+z
# The picture turns once the loop has run a few steps; a slow machine takes longer.
# The program does not rest while it turns: the picture is taken as soon as it differs.
shot turned moving
xdotool key --window "$win" shift+q

settle  # the turning has stopped
# Return answers each box once it is up: "Are you sure you want to quit VORIX? ",
# then the graphics window's own question about the turned orientation.
e2e_quit "$win"

cmp -s "$sample" "$work/quartz-before.vxm" &&
  fail "quitting did not offer to keep the turned orientation (the file is unchanged)"

grep -qF "file1=$sample" "$HOME/.VORIX" ||
  fail "the recent-files list does not start with $sample: $(cat "$HOME/.VORIX" 2>/dev/null)"
echo "e2e: ok"
