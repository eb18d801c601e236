# shellcheck shell=bash disable=SC2034  # the variables set here are used by the scripts
# Helpers of the end-to-end scripts, sourced by each of them after it sets
#   E2E_NAME   the name in its artifacts: BUILD_DIR/artifacts/e2e-NAME-*.png (empty:
#              e2e-*.png, and the folder is not cleared, the other scripts' files
#              sharing that prefix)
#   E2E_SHOT   "changes" when every screenshot after the first must differ from the
#              one before (default: each is simply taken)
# and then calls e2e_setup with its first three arguments.
#
# The virtual display has a window manager only when the script starts one (e2e_wm):
# windows are found by title, and positions inside them are relative to each window.
#
# Nothing waits a fixed time: each step waits for what it needs (a window shown and
# painted, the program idle again, a file written, the program gone), up to E2E_LIMIT
# seconds (default 60: a loaded machine is slow), and fails naming what did not come.
E2E_LIMIT=${E2E_LIMIT:-60}

# e2e_setup VORIX_BINARY SOURCE_DIR BUILD_DIR: sets vorix, src, build, art (the
# artifacts folder) and work (a folder in BUILD_DIR removed on exit, with the program
# and the display server); HOME is a fresh folder in work.
e2e_setup() {
  vorix=$(realpath "$1")
  src=$(realpath "$2")
  build=$(realpath "$3")
  art="$build/artifacts"
  mkdir -p "$art"
  if [ -n "${E2E_NAME:-}" ]; then rm -f "$art/e2e-$E2E_NAME-"*; fi
  # Not in /tmp: a path typed into a file dialog has it list and watch each folder on
  # the way, and a build running beside fills /tmp with short-lived files, which keeps
  # the dialog busy without end.
  work=$(mktemp -d "$build/e2e-work.XXXXXX")
  trap 'kill ${wmpid:-} "${xpid:-}" "${vpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
  export HOME="$work/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  mkdir -p "$HOME"
  # A pipe nothing is ever written to, for nap.
  mkfifo "$work/nap"
  exec {e2e_napfd}<>"$work/nap"
  step=0
  last=""
}

# The start of every artifact's name.
e2e_prefix() { echo "$art/e2e${E2E_NAME:+-$E2E_NAME}"; }

# fail TEXT: photographs the screen as e2e-NAME-failed.png and ends the script.
fail() {
  import -window root "$(e2e_prefix)-failed.png" 2>/dev/null || true
  echo "FAIL: $*" >&2
  if [ -n "${e2e_busy:-}" ]; then echo "(last found busy: $e2e_busy)" >&2; fi
  exit 1
}

# nap SECONDS: waits that long without starting a process (the waits below poll ten
# times a second, several thousand times in a script): a read from a pipe nobody writes
# to, given up after SECONDS.
nap() { read -r -t "$1" -u "$e2e_napfd" _ || true; }

# waitfor LIMIT FAILURE COMMAND [ARGS...]: runs COMMAND every tenth of a second until
# it succeeds; when it has not within LIMIT seconds, fails with FAILURE.
waitfor() {
  local limit=$1 failure=$2 end
  shift 2
  end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "$failure (waited $limit s)"
    nap 0.1
  done
}

# e2e_asleep: true when every thread of the program, of the display server and of the
# window manager (when there is one) sleeps: none has an event to handle or a picture
# to draw. A program that has ended counts as asleep.
# e2e_busy then names the thread found busy, for a failure.
e2e_asleep() {
  local p t line state
  e2e_busy=""
  for p in ${vpid:-} ${xpid:-} ${wmpid:-}; do
    for t in /proc/"$p"/task/*/stat; do
      { read -r line <"$t"; } 2>/dev/null || continue
      state=${line##*) }
      state=${state%% *}
      case "$state" in
        S | Z | X) ;;
        *)
          line=${line#*(}
          t=${t%/stat}
          e2e_busy="${line%%)*} (process $p, thread ${t##*/}) in state $state"
          return 1
          ;;
      esac
    done
  done
}

# e2e_quiet: asleep at five looks a tenth of a second apart. The toolkit waits a moment
# on a timer now and then without anything to do in between: for its next frame, or a
# quarter of a second for a button pressed from the keyboard to come up and act.
e2e_quiet() {
  local k
  e2e_asleep || return 1
  for k in 1 2 3 4; do
    nap 0.1
    e2e_asleep || return 1
  done
}

# settle: waits until the program, the display server and the window manager have
# handled all that was sent to them and drawn what it brought.
settle() { waitfor "$E2E_LIMIT" "the program and the display did not settle" e2e_quiet; }

# painted WINDOW [WHAT]: waits until the window is painted: the program and the display
# are idle and the window's picture is not one colour alone and the same at two looks.
e2e_painted() {
  local now="$work/painted-$1.ppm" before="$work/painted-$1-before.ppm"
  e2e_quiet || return 1
  if [ -f "$now" ]; then mv "$now" "$before"; fi
  import -window "$1" "$now" 2>/dev/null || return 1
  # The colours are counted only once the picture has stopped changing.
  cmp -s "$now" "$before" || return 1
  [ "$(convert "$now" -format %k info: 2>/dev/null || echo 0)" -gt 1 ]
}
painted() {
  rm -f "$work/painted-$1"*
  waitfor "$E2E_LIMIT" "${2:-window $1} was not painted" e2e_painted "$1"
  rm -f "$work/painted-$1"*
}

# e2e_changed PNG [moving]: photographs the screen as PNG once the program is idle
# (with "moving" at once: a turning crystal never rests); true when it differs from
# the picture before ($last). Sets diff.
e2e_changed() {
  if [ "${2:-}" != moving ]; then e2e_quiet || return 1; fi
  import -window root "$1" || return 1
  diff=$(compare -metric AE "$last" "$1" null: 2>&1 || true)
  [ "${diff%% *}" != "0" ]
}

# shot NAME [moving]: photographs the screen as e2e-NAME-STEP-NAME.png once the program
# and the display are idle (with "moving" at once, while the program is still busy).
# With E2E_SHOT=changes every picture after the first is retaken until it differs from
# the previous one, and the step fails if it never does.
shot() {
  step=$((step + 1))
  local png
  png="$(e2e_prefix)-$step-$1.png"
  if [ "${E2E_SHOT:-}" != changes ] || [ -z "$last" ]; then
    if [ "${2:-}" != moving ]; then settle; fi
    import -window root "$png"
    last=$png
    return 0
  fi
  local diff="0"
  waitfor "$E2E_LIMIT" "step $step ($1) changed nothing on the screen" e2e_changed "$png" "${2:-}"
  echo "step $step ($1): $diff pixels changed"
  last=$png
}

# e2e_xvfb: starts the virtual display (it picks a free display number itself and
# writes it to fd 3), sets DISPLAY and waits until it answers. It is not reset when its
# last client leaves (-noreset): a client connecting during a reset would be refused.
e2e_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xpid=$!
  waitfor "$E2E_LIMIT" "the virtual display did not start" test -s "$work/display"
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
  waitfor "$E2E_LIMIT" "the virtual display $DISPLAY does not answer" e2e_answers
}
e2e_answers() { xdotool getmouselocation >/dev/null 2>&1; }

# e2e_wm [CONFIG]: starts the window manager (openbox, with its configuration file CONFIG
# when given) on the display; wmpid is its process. Waits until it manages the screen
# and is idle.
e2e_wm() {
  openbox ${1:+--config-file "$1"} >"$work/openbox.log" 2>&1 &
  wmpid=$!
  waitfor "$E2E_LIMIT" "openbox does not manage the screen" e2e_managed
  settle
}
e2e_managed() {
  kill -0 "$wmpid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# frame WINDOW: "X Y WIDTH HEIGHT" of the window with the window manager's border and
# title bar.
frame() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# e2e_start DIR [ARGS...]: starts the program in DIR; vpid is its process.
e2e_start() {
  local at=$1
  shift
  (cd "$at" && exec "$vorix" "$@") &
  vpid=$!
}

# window TITLE: waits for the window titled exactly TITLE (a pattern) to be shown and
# painted; prints it. dialog TITLE: the same for a dialog. (A search that meets a
# window as it goes away ends with an X error: it is asked again.)
e2e_find() {
  e2e_found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
  [ -n "$e2e_found" ]
}
e2e_waitfor() {
  waitfor "$E2E_LIMIT" "no \"$2\" $1" e2e_find "$2"
  painted "$e2e_found" "the \"$2\" $1"
  echo "$e2e_found"
}
window() { e2e_waitfor window "$1"; }
dialog() { e2e_waitfor dialog "$1"; }

# focus WINDOW: gives it the keyboard.
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# msgbox AFTER: the questions are titled with the program's name alone: the visible
# window titled "VORIX" bigger than a point and smaller than the screen. Waits for one
# to be shown and painted; prints it. AFTER names the step that should have brought
# it, for the failure. E2E_BOXFILTER (an array of xdotool search options) narrows the
# search, e.g. to the program's process under a window manager.
E2E_BOXFILTER=()
e2e_findbox() {
  local id WINDOW X Y WIDTH HEIGHT SCREEN
  for id in $(xdotool search --onlyvisible "${E2E_BOXFILTER[@]}" --name '^VORIX$' 2>/dev/null); do
    WIDTH=0
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    if [ "$WIDTH" -gt 1 ] && [ "$WIDTH" -lt 1280 ]; then
      e2e_found=$id
      return 0
    fi
  done
  return 1
}
msgbox() {
  waitfor "$E2E_LIMIT" "no message box after $1" e2e_findbox
  painted "$e2e_found" "the message box after $1"
  echo "$e2e_found"
}

# e2e_gone WINDOW: true when it is no longer shown.
e2e_gone() {
  xdotool getwindowgeometry "$1" >/dev/null 2>&1 || return 0
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" && return 1
  return 0
}

# gone WINDOW: waits until it is gone.
gone() { waitfor "$E2E_LIMIT" "window $1 stayed up" e2e_gone "$1"; }

# shut WINDOW: once the program and the display are idle, true when it is gone.
shut() {
  settle
  e2e_gone "$1"
}

# answer WINDOW yes|ok|no|cancel: answers a message box from the keyboard (Return
# presses its default button, Yes or OK; Alt+N is No; Escape is Cancel), then waits
# for it to close. A box just shown may not take its mnemonics yet: the key is sent
# again while the box stays once the program has handled it. Without a window manager
# the keyboard is then nobody's: the next step gives it to its window.
answer() {
  local key
  case "$2" in
    yes | ok) key=Return ;;
    no) key=alt+n ;;
    cancel) key=Escape ;;
    *) fail "answer: no button $2" ;;
  esac
  for _ in 1 2 3; do
    e2e_gone "$1" && return 0
    focus "$1" 2>/dev/null || true
    settle
    xdotool key --clearmodifiers "$key"
    shut "$1" && return 0
  done
  fail "window $1 stayed up"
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
  settle
  xdotool key ctrl+a
  xdotool type --delay 20 "$4"
}

# e2e_ended: waits for the program to end; fails when it does not, or when it ended
# with an error.
# e2e_answerall WINDOW: Return answers each box as it comes up ("Are you sure", the
# orientation, the changes), each once the program is idle again, until the program
# has gone or E2E_LIMIT seconds have passed.
# e2e_quit WINDOW: Ctrl+Q in the window, e2e_answerall, then as e2e_ended.
e2e_answerall() {
  local end=$((SECONDS + E2E_LIMIT)) w
  while kill -0 "$vpid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
    if ! e2e_quiet; then
      nap 0.1
      continue
    fi
    kill -0 "$vpid" 2>/dev/null || break
    # Without a window manager nothing gives the box that came up the keyboard: the
    # program's shown window other than the graphics window gets it.
    w=$(e2e_otherwindow "$1")
    if [ -n "$w" ]; then xdotool windowfocus "$w" 2>/dev/null || true; fi
    xdotool key --clearmodifiers Return
  done
}

# e2e_otherwindow WINDOW: the program's last shown window other than WINDOW that is
# more than a point wide; nothing when there is none.
e2e_otherwindow() {
  local id w="" WINDOW X Y WIDTH HEIGHT SCREEN
  for id in $(xdotool search --onlyvisible --pid "$vpid" 2>/dev/null); do
    [ "$id" = "$1" ] && continue
    WIDTH=0
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "$WIDTH" -gt 1 ] && w=$id
  done
  echo "$w"
}

# Under a window manager a key sent to a window just given the keyboard may get lost
# (the manager still settling its focus), and modifiers may be left down: Ctrl+Q is
# sent again, with the modifiers cleared, while the program, idle, shows no box and
# has not ended.
e2e_quit() {
  local end=$((SECONDS + E2E_LIMIT))
  while :; do
    focus "$1"
    xdotool key --clearmodifiers --window "$1" ctrl+q
    settle
    if e2e_dead || [ -n "$(e2e_otherwindow "$1")" ]; then break; fi
    [ "$SECONDS" -lt "$end" ] || fail "Ctrl+Q brought no question and did not quit (waited $E2E_LIMIT s)"
  done
  e2e_answerall "$1"
  e2e_ended
}

# e2e_quitnow WINDOW: Ctrl+Q on a window whose File > Quit asks nothing (the start-up
# window), until the program has ended. A key that reaches the display before the
# freshly shown window takes the keyboard is lost, on a loaded machine now and then: it
# is sent again once the program has settled and is still there.
e2e_quitnow() {
  local end=$((SECONDS + E2E_LIMIT))
  while :; do
    focus "$1"
    xdotool key ctrl+q
    settle
    if e2e_dead; then break; fi
    [ "$SECONDS" -lt "$end" ] || fail "Ctrl+Q did not quit (waited $E2E_LIMIT s)"
  done
  e2e_ended
}

e2e_dead() { ! kill -0 "$vpid" 2>/dev/null; }
e2e_ended() {
  waitfor "$E2E_LIMIT" "the program did not quit" e2e_dead
  wait "$vpid" || fail "the program ended with an error"
}

# written FILE FAILURE: waits until FILE is written: it holds something and the program
# is idle again (it writes a file whole before it handles anything else); fails with
# FAILURE when it is not.
e2e_written() { [ -s "$1" ] && e2e_quiet; }
written() { waitfor "$E2E_LIMIT" "$2" e2e_written "$1"; }

# rewritten FILE COPY FAILURE: the same for FILE differing from COPY, its content
# before.
e2e_rewritten() { ! cmp -s "$1" "$2" && e2e_quiet; }
rewritten() { waitfor "$E2E_LIMIT" "$3" e2e_rewritten "$1" "$2"; }

# --- the New wizard ---------------------------------------------------------------
# Its dialogs are placed by the toolkit without a window manager, so positions are
# taken relative to each dialog; they were measured on this layout (Xvfb, the default
# GTK theme and fonts).

# Entries of the crystal-system choice, in order, and the cell fields each shows.
e2e_systems=("unit Cartesian" triclinic monoclinic orthorhombic "trigonal rhombohedral" "trigonal hexagonal"
             tetragonal hexagonal cubic)
declare -A e2e_shown=([triclinic]="a b c alpha beta gamma" [monoclinic]="a b c beta" [orthorhombic]="a b c"
                      ["trigonal rhombohedral"]="a alpha" ["trigonal hexagonal"]="a c" [tetragonal]="a c"
                      [hexagonal]="a c" [cubic]="a")
# Cell fields in the "Title - Axes" dialog.
declare -A e2e_cellat=([a]="94 179" [b]="226 179" [c]="379 179" [alpha]="94 210" [beta]="226 210"
                       [gamma]="379 210")
# Class buttons in the "Point Symmetry" dialog, by class code.
declare -A e2e_classat=([1]="23 100" [2]="23 126" [3]="23 173" [4]="23 199" [5]="23 225" [6]="23 272"
  [7]="23 298" [8]="23 324" [9]="137 100" [10]="137 126" [11]="137 152" [111]="137 178" [12]="137 204"
  [112]="137 230" [13]="137 257" [113]="137 283" [14]="250 100" [15]="250 126" [16]="250 152" [17]="250 178"
  [18]="250 204" [19]="250 230" [119]="250 257" [20]="250 283" [21]="376 100" [22]="376 126" [23]="376 152"
  [24]="376 178" [25]="376 204" [26]="376 230" [126]="376 257" [27]="376 283" [28]="503 100" [29]="503 126"
  [30]="503 152" [31]="503 178" [32]="503 204")

# e2e_readcase CASE: reads a crystal case (its format is described in
# tools/mknewref.cpp) into title, system, cell, class and forms, and choice (the
# system's entry); fails when the wizard cannot enter it.
e2e_readcase() {
  title="" system="" cell=() class="" forms=()
  local key rest i
  while read -r key rest; do
    case "$key" in
      title) title=$rest ;;
      system) system=$rest ;;
      cell) read -r -a cell <<<"$rest" ;;
      class) class=$rest ;;
      form) forms+=("$rest") ;;
      "") ;;
      *) fail "unknown keyword in $1: $key" ;;
    esac
  done <"$1"
  choice=-1
  for i in "${!e2e_systems[@]}"; do [ "${e2e_systems[$i]}" = "$system" ] && choice=$i; done
  [ "$choice" -gt 0 ] || fail "the case's system is not one the wizard enters: '$system'"
  [ -n "${e2e_classat[$class]:-}" ] || fail "no class button for class '$class'"
  [ "${#forms[@]}" -gt 0 ] || fail "the case has no forms"
}

# e2e_wizard: enters the case read by e2e_readcase once New has been asked for: no
# display defaults, title and axes, the class, the forms typed in, and Yes to
# calculating. Each step is photographed.
e2e_wizard() {
  local box w list f h k l dist i n
  box=$(msgbox "New")
  shot defaults-question
  answer "$box" no  # no display defaults

  w=$(dialog "Title - Axes")
  setfield "$w" 227 80 "$title"
  # The choice opens its list on a click; Home and Down pick the entry.
  xdotool mousemove --window "$w" 209 134 click 1
  settle
  xdotool key Home
  for _ in $(seq "$choice"); do xdotool key Down; done
  xdotool key Return
  settle
  w=$(dialog "Title - Axes")  # shown again with the system's cell fields
  i=0
  for f in ${e2e_shown[$system]}; do
    [ "$i" -lt "${#cell[@]}" ] || break
    # shellcheck disable=SC2086  # the position is two words
    setfield "$w" ${e2e_cellat[$f]} "${cell[$i]}"
    i=$((i + 1))
  done
  shot title-axes
  ok "$w"

  w=$(dialog "Point Symmetry")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$w" ${e2e_classat[$class]} click 1
  shot point-symmetry
  ok "$w"

  box=$(msgbox "Point Symmetry")
  shot donnay-harker-question
  answer "$box" no  # forms typed in

  list=$(dialog "Forms List")
  n=0
  for f in "${forms[@]}"; do
    read -r h k l dist <<<"$f"
    xdotool mousemove --window "$list" 340 370 click 1  # Add
    w=$(dialog "Add/Revise Form")
    setfield "$w" 156 63 "$h"
    setfield "$w" 207 63 "$k"
    setfield "$w" 259 63 "$l"
    setfield "$w" 179 95 "$dist"
    n=$((n + 1))
    shot "form-$n"
    ok "$w"
  done
  shot forms-list
  ok "$list"

  box=$(msgbox "Forms List")
  shot calculate-question
  answer "$box" yes  # calculate now
}

# e2e_savename PATH: waits for the Save As dialog of a data file, types PATH as the
# name and confirms it.
e2e_savename() {
  local w
  w=$(dialog "Save a VORIX data file")
  shot name-dialog
  focus "$w"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  settle
  xdotool key Return
  gone "$w"
}
