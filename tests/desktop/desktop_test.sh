#!/usr/bin/env bash
# The window programs on an X server of their own under a real window
# manager, driven from outside as an author drives them: the window manager
# closes their windows, stacks them and hands them the keys. Each case starts
# its own server and window manager, so that cases may run side by side.
#
#   desktop_test.sh CASE DEMO_SET ORVEDIT ORVSETUP INSTALL_MARKER
#   desktop_test.sh demo_set DEMO_SET SOURCE_DIR
#
# The first form runs a case on a copy of the demo set DEMO_SET, which the
# second lays out once for every case. INSTALL_MARKER is where an installed
# program finds its install's marker, relative to its own folder. A case
# exits 77 (skipped) when the server, the window manager or the tools that
# drive them are missing.
set -uo pipefail

case_name=$1
demo=$2
if [ "$case_name" = demo_set ]; then
  rm -rf "$demo"
  exec bash "$3/scripts/demo_set.sh" "$demo" >/dev/null
fi
orvedit=$(realpath "$3")
orvsetup=$(realpath "$4")
install_marker=$5

for tool in Xvfb openbox xdotool wmctrl xprop xwininfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# A fault after which the case cannot go on.
stop() {
  fail "$@"
  for log in "$work"/*.log; do
    [ -s "$log" ] && sed "s|^|$(basename "$log"): |" "$log" >&2
  done
  exit 1
}

# Runs a command every tenth of a second until it succeeds, for at most
# $1 seconds.
poll() {
  local tenths=$(($1 * 10))
  shift
  local i
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# --- the session: an X server on the first free display, a window manager ---
# The programs choose their own window platform; what the test run chose
# for the window tests is not theirs.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
exec 3>"$work/display"
# -noreset: the server would otherwise start afresh as its last client leaves
# (the check below that it answers), refusing whoever connects meanwhile.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset </dev/null >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
# The server writes its display's number, then a line's end, once it takes
# connections.
display_known() {
  [ "$(tail -c1 "$work/display" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ]
}
poll 20 display_known || stop "the X server did not start"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
x_server_answers() {
  xwininfo -root >/dev/null 2>&1
}
poll 20 x_server_answers || stop "the X server on $DISPLAY does not answer"

# Nothing of the user's own: a home, settings and state of the case's own.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_STATE_HOME="$work/state"
export XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
pids+=($!)
window_manager_ready() {
  wmctrl -m 2>/dev/null | grep -qx 'Name: Openbox'
}
poll 20 window_manager_ready || stop "the window manager did not start"

# --- windows ---
# The shown windows whose title is exactly $1, one id a line.
windows_titled() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|]/\\&/g')
  xdotool search --onlyvisible --name "^${pattern}\$" 2>/dev/null
}
# Waits for exactly one shown window titled $1 and prints its id; up to
# WAIT_TENTHS tenths of a second (20 s unless set).
wait_window() {
  local title=$1 found
  local i
  for ((i = 0; i < ${WAIT_TENTHS:-200}; i++)); do
    found=$(windows_titled "$title")
    if [ -n "$found" ] && [ "$(wc -l <<<"$found")" -eq 1 ]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# Does what opens a window (the command after the title) until the window
# titled $1 shows, up to four times: on a loaded machine a key can reach the
# program before the window it was meant for is its active one.
open_window() {
  local title=$1 found
  shift
  for _ in 1 2 3 4; do
    "$@" >/dev/null 2>&1
    if found=$(WAIT_TENTHS=50 wait_window "$title"); then
      echo "$found"
      return 0
    fi
  done
  return 1
}
window_gone() {
  ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'Normal'
}
# The window manager's own idea of the stacking, bottom first, one id a line
# (decimal, as xdotool gives them).
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
    while read -r id; do printf '%d\n' "$id"; done
}
# "X Y WIDTH HEIGHT" of a window's inside, in screen pixels.
geometry() {
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 }
    /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 }
    /^ *Height/ { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }'
}
overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ $((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah)) = 1 ]
}
# Checks that no window the window manager stacks above the window $1
# covers any of it.
uncovered() {
  local order place id
  order=$(stacking)
  place=$(geometry "$1")
  for id in $(sed -n "/^$1\$/,\$p" <<<"$order" | tail -n +2); do
    ! overlap "$place" "$(geometry "$id")" || fail "window $id covers window $1: $order"
  done
}
# Checks that the window $1 is a modal box of the program named $2 that
# stands over the window $3 ("none" for a box of no window) and that nothing
# covers it.
expect_box() {
  local box=$1 program=$2 owner=$3 properties
  properties=$(xprop -id "$box" WM_CLASS _NET_WM_STATE WM_TRANSIENT_FOR)
  grep -qx "WM_CLASS(STRING) = \"$program\", \"$program\"" <<<"$properties" ||
    fail "the box is not $program's: $properties"
  grep -q '_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_MODAL' <<<"$properties" ||
    fail "the box is not modal: $properties"
  if [ "$owner" != none ]; then
    [ "$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p' <<<"$properties")" = \
      "$(printf '0x%x' "$owner")" ] || fail "the box does not stand over its window: $properties"
  fi
  uncovered "$box"
}

# With ORV_DESKTOP_SHOT naming a folder, the screen at the case's moments
# that matter, to look at: "<case>-<moment>.png".
shot() {
  if [ -n "${ORV_DESKTOP_SHOT:-}" ] && command -v import >/dev/null 2>&1; then
    import -window root "$ORV_DESKTOP_SHOT/$case_name-$1.png"
  fi
}

# --- programs ---
program_pid=""
start() {
  "$@" </dev/null >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}
running() {
  kill -0 "$program_pid" 2>/dev/null
}
# Waits for the program to end and checks its exit status.
expect_exit() {
  local status
  if ! poll 20 eval '! running'; then
    stop "the program is still running"
  fi
  wait "$program_pid"
  status=$?
  [ "$status" = "$1" ] || fail "the program ended with status $status instead of $1"
}

# Every file under a folder with its digest, to prove nothing was written.
contents() {
  (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum)
}

demo_set() {
  cp -R "$demo" "$1" || stop "no demo set in $demo"
}

readonly panel_title="Menu Editor - Orvanta"
readonly scrap_title="Confirm Scrap Modifications"
readonly wizard_title="Orvanta Setup Wizard"
readonly folder_title="Choose the Set Folder: the Folder of the Disc's Menus"

# The editor on a copy of the demo set; the first-use note has been read.
start_editor() {
  mkdir -p "$XDG_STATE_HOME/orvanta"
  printf 'read\n' >"$XDG_STATE_HOME/orvanta/Orvedit.ini"
  start "$orvedit" --set "$work/set"
  panel=$(wait_window "$panel_title") || stop "the panel did not show"
}

# How the window manager is asked to close a window: its close message, or
# its key with the window active.
close_window() {
  case $2 in
  message) wmctrl -i -c "$1" ;;
  key) xdotool windowactivate --sync "$1" key alt+F4 >/dev/null 2>&1 ;;
  esac
}

# A typed letter in the panel's menu caption box, which changes the menu.
change_caption() {
  xdotool windowactivate --sync "$panel" >/dev/null 2>&1
  xdotool mousemove --window "$panel" 100 250 click 1
  xdotool type --delay 50 "x"
  xdotool key Tab
  # The canvas's title is the caption: the change has reached the menu.
  wait_window "Orvanta Demox" >/dev/null || stop "the typed letter did not reach the caption"
}

# The frame's close of window $1 (titled $2, of program $3) asks the question
# titled $4: the program goes on asking, and No keeps it and the window. Asked
# again, Yes is given. $5 and $6 say how the window is closed each time
# (close_window).
close_asks_then_ends() {
  local window=$1 window_title=$2 program=$3 question=$4 box
  close_window "$window" "$5"
  box=$(wait_window "$question") || stop "no question after the frame's close"
  running || fail "$program ended while asking"
  expect_box "$box" "$program" "$window"
  shot question
  # No keeps everything as it was.
  xdotool windowactivate --sync "$box" key Escape >/dev/null 2>&1
  poll 20 window_gone "$box" || stop "the question stayed after No"
  sleep 0.3
  running || stop "$program ended after No"
  [ -n "$(windows_titled "$window_title")" ] || fail "the window is gone after No"
  close_window "$window" "$6"
  box=$(wait_window "$question") || stop "no question at the second close"
  xdotool windowactivate --sync "$box" key Return >/dev/null 2>&1
}

case $case_name in
editor_close_asks_by_message | editor_close_asks_by_key)
  how=${case_name##*_by_}
  demo_set "$work/set"
  before=$(contents "$work/set")
  start_editor
  change_caption
  close_asks_then_ends "$panel" "$panel_title" Orvedit "$scrap_title" "$how" "$how"
  expect_exit 0
  [ "$(contents "$work/set")" = "$before" ] || fail "the set changed"
  ;;

editor_close_unchanged)
  demo_set "$work/set"
  before=$(contents "$work/set")
  start_editor
  close_window "$panel" message
  expect_exit 0
  [ "$(contents "$work/set")" = "$before" ] || fail "the set changed"
  ;;

wizard_close_asks | wizard_close_unchanged)
  mkdir -p "$work/set"
  start "$orvsetup" --set "$work/set"
  wizard=$(wait_window "Setup Wizard - Step 0 of 13") || stop "the wizard did not show"
  if [ "$case_name" = wizard_close_asks ]; then
    # Next, then a name typed in the background page's name box.
    xdotool windowactivate --sync "$wizard" key alt+n >/dev/null 2>&1
    wait_window "Setup Wizard - Step 1 of 13" >/dev/null || stop "Next did not lead on"
    xdotool mousemove --window "$wizard" 120 90 click 1
    xdotool type --delay 50 "Demo"
    shot typed
    close_asks_then_ends "$wizard" "Setup Wizard - Step 1 of 13" Orvsetup "$wizard_title" \
      message key
  else
    close_window "$wizard" message
  fi
  expect_exit 0
  [ -z "$(ls -A "$work/set")" ] || fail "the wizard wrote $(ls -A "$work/set")"
  ;;

picker_above_panel | findings_above_panel)
  demo_set "$work/set"
  start_editor
  if [ "$case_name" = picker_above_panel ]; then
    # The panel's "Pick Text Color" button.
    other=$(open_window "Color Picker" xdotool mousemove --window "$panel" 100 408 click 1) ||
      stop "the picker did not show"
  else
    other=$(open_window "Check Menu Set" xdotool windowactivate --sync "$panel" key F5) ||
      stop "the findings did not show"
  fi
  sleep 0.5
  order=$(stacking)
  above_panel=$(sed -n "/^$panel\$/,\$p" <<<"$order")
  grep -qx "$other" <<<"$above_panel" || fail "the window is under the panel: $order"
  overlap "$(geometry "$other")" "$(geometry "$panel")" || echo "note: the window lies beside the panel"
  uncovered "$other"
  shot above
  ;;

folder_question_cancel | folder_question_choose)
  # A program as an install lays it out: its folder holds the marker's way
  # to the install's shared files.
  mkdir -p "$work/install/bin" "$(dirname "$work/install/bin/$install_marker")"
  touch "$work/install/bin/$install_marker"
  ln -s "$orvedit" "$work/install/bin/Orvedit"
  demo_set "$work/set"
  cd "$HOME" || stop "no home"
  start "$work/install/bin/Orvedit"
  question=$(wait_window "$folder_title") || stop "the folder question did not show"
  shot question
  if [ "$case_name" = folder_question_cancel ]; then
    xdotool windowactivate --sync "$question" key Escape >/dev/null 2>&1
    expect_exit 0
    written=$(find "$HOME" "$XDG_RUNTIME_DIR" "$XDG_STATE_HOME" -mindepth 1 2>/dev/null)
    [ -z "$written" ] || fail "written in the user's folders: $written"
  else
    xdotool windowactivate --sync "$question" >/dev/null 2>&1
    xdotool type --delay 20 "$work/set"
    xdotool key Return
    # A first start: the first-use note shows, then the panel.
    note=$(wait_window "Please Note") || stop "the editor did not start after the question"
    xdotool windowactivate --sync "$note" key Return >/dev/null 2>&1
    panel=$(wait_window "$panel_title") || stop "no panel after the first-use note"
    [ -n "$(windows_titled "$folder_title")" ] && fail "the folder question stayed"
    kept=$(cat "$XDG_CONFIG_HOME/orvanta/Orvedit.conf")
    [ "$kept" = "$(printf '[setFolder]\nlast=%s' "$work/set")" ] ||
      fail "the chosen folder was not kept: $kept"
    close_window "$panel" message
    expect_exit 0
  fi
  ;;

wayland_session_uses_x)
  # A Wayland session whose compositor this test does not have: the editor
  # must come up on the session's X server all the same, placed there.
  demo_set "$work/set"
  before=$(contents "$work/set")
  WAYLAND_DISPLAY=wayland-orvanta-test XDG_SESSION_TYPE=wayland start_editor
  [ "$(geometry "$panel" | cut -d' ' -f1)" -lt 20 ] || fail "the panel is not at the left edge"
  close_window "$panel" message
  expect_exit 0
  [ "$(contents "$work/set")" = "$before" ] || fail "the set changed"
  # The toolkit, left to itself, would try Wayland first and say so.
  ! grep -i 'wayland' "$work/program.log" || fail "the editor tried Wayland"
  ;;

second_editor)
  demo_set "$work/set"
  start_editor
  first=$program_pid
  start "$orvedit" --set "$work/set"
  box=$(wait_window "Orvanta Menu Editor") || stop "the second editor said nothing"
  expect_box "$box" Orvedit none
  shot second
  xdotool windowactivate --sync "$box" key Return >/dev/null 2>&1
  expect_exit 0
  program_pid=$first
  running || fail "the first editor ended"
  [ -n "$(windows_titled "$panel_title")" ] || fail "the first panel is gone"
  close_window "$panel" message
  expect_exit 0
  ;;

*)
  echo "unknown case $case_name" >&2
  exit 2
  ;;
esac

[ "$failures" = 0 ] || exit 1
echo "PASS: $case_name"
