#!/usr/bin/env bash
# End to end, the report of a twin as a user asks for it: open the spinel twin named on
# the command line, File > List Results from the keyboard, OK in List Input, and check
# the report the text window shows: the whole twin, two half octahedra of central
# distance 1 that make one octahedron, has that octahedron's surface 12 sqrt 3 and
# volume 4 sqrt 3 (worked out here, not by the program), and each individual counts its
# own faces, corners and edges.
#
#   e2e_results.sh VORIX_BINARY SOURCE_DIR BUILD_DIR
# Screenshots are kept in BUILD_DIR/artifacts/e2e-results-*.png, the report as
# e2e-results-RESULTS.VXO.
set -euo pipefail
E2E_NAME=results
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$@"

cp -r "$src/data" "$work/data"
cp "$src/data/samples/spinel-twin.vxm" "$work/spinel-twin.vxm"
report="$work/data/RESULTS.VXO"
rm -f "$report"
e2e_xvfb

e2e_start "$work/data" "$work/spinel-twin.vxm"
g=$(window 'VORIX \[spinel-twin.vxm\]')
shot opened

# File > List Results: the File menu by Alt+F, the entry by its mnemonic (List Section
# Data, which shares it, is off without a section), Return where the mnemonic only
# selects it.
focus "$g"
xdotool key --window "$g" alt+f
settle
xdotool key l
settle
e2e_find "List Input" || xdotool key Return
d=$(dialog "List Input")
shot list-input
ok "$d"
window 'List Results \(File: RESULTS.VXO\)' >/dev/null
written "$report" "List Results wrote no $report"
shot report
cp "$report" "$art/e2e-results-RESULTS.VXO"

# The totals against the octahedron's, to the four decimals the report prints.
want=$(awk 'BEGIN { printf "%.4f %.4f", 12 * sqrt(3), 4 * sqrt(3) }')
got=$(sed -n 's/^ Total area: *\([0-9.]*\) *Total volume: *\([0-9.]*\) *$/\1 \2/p' "$report")
echo "total area and volume: $got (the octahedron: $want)"
[ "$got" = "$want" ] || fail "the report gives area and volume \"$got\", not the octahedron's $want"
for n in 1 2; do
  grep -q "^ Individual  $n:      9 Faces,     9 Corners,    15 Edges$" "$report" ||
    fail "the report does not count individual $n as a half octahedron (9 faces, 9 corners, 15 edges)"
done

e2e_quit "$g"
echo "e2e_results: ok"
