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
vorix=$(realpath "$1")
src=$(realpath "$2")
build=$(realpath "$3")
art="$build/artifacts"
mkdir -p "$art"
work=$(mktemp -d)
trap 'kill "${xpid:-}" "${vpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"

mkdir -p "$work/samples"
if [ -f "$src/data/samples/quartz.vxm" ]; then
  cp "$src/data/samples/quartz.vxm" "$work/samples/"
else
  "$build/tools/mksamples" "$work/samples" >/dev/null
fi
sample="$work/samples/quartz.vxm"
cp "$sample" "$work/quartz-before.vxm"

# Xvfb picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Started from data/, as the README's run command does.
(cd "$src/data" && exec "$vorix" "$sample") &
vpid=$!
win=$(timeout 20 xdotool search --sync --name 'VORIX \[quartz.vxm\]' | head -1)
sleep 1
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
import -window root "$art/e2e-1-opened.png"

xdotool key --window "$win" shift+z
# The picture turns once the loop has run a few steps; a slow machine takes longer.
diff=0
for _ in $(seq 20); do
  sleep 0.5
  import -window root "$art/e2e-2-turned.png"
  diff=$(compare -metric AE "$art/e2e-1-opened.png" "$art/e2e-2-turned.png" null: 2>&1 || true)
  [ "${diff%% *}" != "0" ] && break
done
xdotool key --window "$win" shift+q
echo "pixels changed by the rotation: $diff"
if [ "${diff%% *}" = "0" ]; then
  echo "FAIL: the rotation key changed nothing on the screen" >&2
  exit 1
fi

sleep 0.5
xdotool key --window "$win" ctrl+q
# Return answers each box once it is up: "Are you sure you want to quit VORIX? ",
# then the graphics window's own question about the turned orientation.
for _ in $(seq 40); do
  sleep 0.5
  kill -0 "$vpid" 2>/dev/null || break
  xdotool key Return
done
if kill -0 "$vpid" 2>/dev/null; then
  import -window root "$art/e2e-3-not-quit.png"
  echo "FAIL: the program did not quit" >&2
  exit 1
fi
wait "$vpid" || { echo "FAIL: the program ended with an error" >&2; exit 1; }

if cmp -s "$sample" "$work/quartz-before.vxm"; then
  echo "FAIL: quitting did not offer to keep the turned orientation (the file is unchanged)" >&2
  exit 1
fi

if ! grep -qF "file1=$sample" "$HOME/.VORIX"; then
  echo "FAIL: the recent-files list does not start with $sample" >&2
  cat "$HOME/.VORIX" >&2 || true
  exit 1
fi
echo "e2e: ok"
