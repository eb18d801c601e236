#!/usr/bin/env bash
# End to end, under a window manager (openbox) as on a desktop: the start-up window
# looks the same at every start. Start VORIX with an empty configuration and keep a
# picture of the start-up window; leave with Ctrl+Q. Start it with a sample, which
# opens the graphics window in its place, and quit there with Ctrl+Q and Yes. Start
# it once more: the start-up window has the size and the picture of the first start.
#
#   e2e_startup.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The pictures are kept as BUILD_DIR/artifacts/e2e-startup-*.png.
set -euo pipefail
E2E_NAME=startup
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
command -v openbox >/dev/null || fail "no openbox: run scripts/deps"

cp -r "$src/data" "$work/data"
cp "$src/data/samples/halite.vxm" "$work/halite.vxm"
e2e_xvfb
e2e_wm

# startup N: the start-up window of a start without a file: its size as "W H" in size,
# and its picture as e2e-startup-N.png; then Ctrl+Q (File > Quit) ends the program.
startup() {
  local s
  e2e_start "$work/data"
  s=$(window "VORIX Startup Window")
  import -window "$s" "$(e2e_prefix)-$1.png"
  eval "$(xdotool getwindowgeometry --shell "$s")"
  size="$WIDTH $HEIGHT"
  e2e_quitnow "$s"
}

startup 1-first-start
first=$size
[ -s "$HOME/.VORIX" ] || fail "the first start left no $HOME/.VORIX"

e2e_start "$work/data" "$work/halite.vxm"
g=$(window 'VORIX \[halite.vxm\]')
focus "$g"
e2e_quit "$g"  # Yes, the default answer, to "Are you sure you want to quit VORIX? "

startup 2-after-quit
again=$size
echo "start-up window: $first at the first start, $again after the quit"
[ "$again" = "$first" ] || fail "the start-up window was $first at the first start, $again after the quit"
differ=$(compare -metric AE "$(e2e_prefix)-1-first-start.png" "$(e2e_prefix)-2-after-quit.png" null: 2>&1 || true)
[ "${differ%% *}" = 0 ] || fail "the start-up window's picture changed: ${differ%% *} pixels differ"
echo "e2e_startup: ok"
