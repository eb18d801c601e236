#!/usr/bin/env bash
# Makes data/DEFAULT.PNG, the picture of the start-up window: three sample crystals
# drawn shaded by the program's own drawing code (vxdraw), side by side. The picture
# fits below the panel's controls in the window's default size (500 x 400): 480 x 140.
#   tools/mkdefaultpng.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for s in quartz garnet beryl; do
  "$build/tools/vxdraw" "data/samples/$s.vxm" "$tmp/$s.png" --size 160x140 --shade
done
convert "$tmp/quartz.png" "$tmp/garnet.png" "$tmp/beryl.png" +append -strip data/DEFAULT.PNG
