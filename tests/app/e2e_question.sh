#!/usr/bin/env bash
# End to end, under a window manager (openbox) as on a desktop: a question asked while
# the program starts stands in front of the start-up window. Start VORIX with the
# Cartesian quasicrystal sample: the question whether to switch to the Cartesian mode
# must be in front; OK opens the sample, and Ctrl+Q quits in the Cartesian mode. Start
# it again with the calcite sample (standard), from data/: the question whether to
# switch back must be in front; OK opens the sample.
#
#   e2e_question.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# The pictures are kept as BUILD_DIR/artifacts/e2e-question-*.png.
set -euo pipefail
E2E_NAME=question
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"
command -v openbox >/dev/null || fail "no openbox: run scripts/deps"

cp -r "$src/data" "$work/data"
e2e_xvfb
e2e_wm

# stacking: the window manager's windows, bottom to top, as decimal ids.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
    printf '%d\n' "$id"
  done
}

# infront BOX STARTUP NAME: BOX is stacked above STARTUP; a picture of the screen is
# kept as e2e-question-NAME.png.
infront() {
  local order box=-1 start=-1 k=0 id
  settle
  import -window root "$(e2e_prefix)-$3.png"
  order=$(stacking)
  for id in $order; do
    [ "$id" = "$1" ] && box=$k
    [ "$id" = "$2" ] && start=$k
    k=$((k + 1))
  done
  [ "$box" -ge 0 ] || fail "$3: the question is not among the managed windows: $order"
  [ "$start" -ge 0 ] || fail "$3: the start-up window is not among the managed windows: $order"
  [ "$box" -gt "$start" ] || fail "$3: the question is behind the start-up window"
}

# ask SAMPLE TITLE NAME: starts the program in data/ with SAMPLE (relative to data/);
# the question must stand in front of the start-up window; OK opens the sample in the
# graphics window titled TITLE, which is then quit.
ask() {
  local s box g
  e2e_start "$work/data" "$1"
  s=$(window "VORIX Startup Window")
  # The program's own question, among its windows alone.
  E2E_BOXFILTER=(--all --pid "$vpid")
  waitfor "$E2E_LIMIT" "no question at the start with $1" e2e_findbox
  box=$e2e_found
  painted "$box" "the question at the start with $1"
  infront "$box" "$s" "$3"
  answer "$box" ok
  g=$(window "$2")
  e2e_quit "$g"
}

ask cartesian/quasicrystal-dodecahedron.vxm 'VORIX \[quasicrystal-dodecahedron.vxm\]' 1-to-cartesian
ask samples/calcite.vxm 'VORIX \[calcite.vxm\]' 2-to-standard
echo "e2e_question: ok"
