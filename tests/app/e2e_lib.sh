# shellcheck shell=bash disable=SC2034  # the variables set here are used by the scripts
# Helpers of the end-to-end scripts, sourced by each of them after it sets
#   E2E_NAME   the name in its artifacts: BUILD_DIR/artifacts/e2e-NAME-*.png (empty:
#              e2e-*.png, and the folder is not cleared, the other scripts' files
#              sharing that prefix)
#   E2E_SHOT   "changes" when every screenshot after the first must differ from the
#              one before (default: each is simply taken)
# and then calls e2e_setup with its first three arguments.
#
# There is no window manager under the virtual display: windows are found by title,
# and positions inside them are relative to each window.

# e2e_setup VORIX_BINARY SOURCE_DIR BUILD_DIR: sets vorix, src, build, art (the
# artifacts folder) and work (a folder removed on exit, with the program and the
# display server); HOME is a fresh folder in work.
e2e_setup() {
  vorix=$(realpath "$1")
  src=$(realpath "$2")
  build=$(realpath "$3")
  art="$build/artifacts"
  mkdir -p "$art"
  if [ -n "${E2E_NAME:-}" ]; then rm -f "$art/e2e-$E2E_NAME-"*; fi
  work=$(mktemp -d)
  trap 'kill "${xpid:-}" "${vpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
  export HOME="$work/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  mkdir -p "$HOME"
  step=0
  last=""
}

# The start of every artifact's name.
e2e_prefix() { echo "$art/e2e${E2E_NAME:+-$E2E_NAME}"; }

# fail TEXT: photographs the screen as e2e-NAME-failed.png and ends the script.
fail() {
  import -window root "$(e2e_prefix)-failed.png" 2>/dev/null || true
  echo "FAIL: $*" >&2
  exit 1
}

# shot NAME: photographs the screen as e2e-NAME-STEP-NAME.png. With E2E_SHOT=changes
# it retakes the picture for up to ten seconds until it differs from the previous
# one, and fails if it never does.
shot() {
  step=$((step + 1))
  local png
  png="$(e2e_prefix)-$step-$1.png"
  if [ "${E2E_SHOT:-}" != changes ]; then
    sleep 0.3
    import -window root "$png"
    return 0
  fi
  local diff="0"
  for _ in $(seq 20); do
    sleep 0.5
    import -window root "$png"
    [ -z "$last" ] && break
    diff=$(compare -metric AE "$last" "$png" null: 2>&1 || true)
    [ "${diff%% *}" != "0" ] && break
  done
  if [ -n "$last" ]; then
    echo "step $step ($1): $diff pixels changed"
    [ "${diff%% *}" != "0" ] || fail "step $step ($1) changed nothing on the screen"
  fi
  last=$png
}

# e2e_xvfb: starts the virtual display (it picks a free display number itself and
# writes it to fd 3), sets DISPLAY and waits until it answers.
e2e_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# e2e_start DIR [ARGS...]: starts the program in DIR; vpid is its process.
e2e_start() {
  local at=$1
  shift
  (cd "$at" && exec "$vorix" "$@") &
  vpid=$!
}

# window TITLE: waits for the window titled exactly TITLE (a pattern) to be shown;
# prints it. dialog TITLE: the same for a dialog.
e2e_waitfor() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$2\$" | head -1) || true
  [ -n "$id" ] || fail "no \"$2\" $1"
  sleep 0.5
  echo "$id"
}
window() { e2e_waitfor window "$1"; }
dialog() { e2e_waitfor dialog "$1"; }

# focus WINDOW: gives it the keyboard.
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# msgbox AFTER: message boxes have no title: the visible untitled window bigger than a
# point and smaller than the screen. Waits for one to be shown; prints it. AFTER names
# the step that should have brought it, for the failure.
msgbox() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" -gt 1 ] && [ "$WIDTH" -lt 1280 ]; then
        sleep 0.3
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no message box after $1"
}

# gone WINDOW: waits until it is gone.
gone() {
  for _ in $(seq 100); do
    xdotool getwindowgeometry "$1" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 stayed up"
}

# answer WINDOW K N: clicks the K-th (from 0) of the N buttons that share the bottom
# row of a message box, then waits for it to close.
answer() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH * (2 * $2 + 1) / (2 * $3))) $((HEIGHT - 15)) click 1
  gone "$1"
}

# ok WINDOW: OK sits at the bottom right of every dialog.
ok() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH - 50)) $((HEIGHT - 25)) click 1
  gone "$1"
}

# setfield WINDOW X Y TEXT: clicks a text field and replaces what it holds.
setfield() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 20 "$4"
}

# e2e_ended: waits up to five seconds for the program to end; fails when it does not,
# or when it ended with an error.
e2e_ended() {
  for _ in $(seq 50); do kill -0 "$vpid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$vpid" 2>/dev/null && fail "the program did not quit"
  wait "$vpid" || fail "the program ended with an error"
}
