#!/usr/bin/env bash
# Makes data/DEFAULT.PNG, the picture of the start-up window: three sample crystals
# drawn shaded by the program's own drawing code (vxdraw), side by side.
#   tools/mkdefaultpng.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for s in quartz garnet beryl; do
  "$build/tools/vxdraw" "data/samples/$s.vxm" "$tmp/$s.png" --size 260x380 --shade
done
convert "$tmp/quartz.png" "$tmp/garnet.png" "$tmp/beryl.png" +append -strip data/DEFAULT.PNG
