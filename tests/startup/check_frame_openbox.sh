#!/usr/bin/env bash
# Under a window manager (openbox on a virtual X server of 1366 x 768), the
# crossword window opened again and again has its frame, title bar included,
# inside the screen each time: the window manager frames a window only once
# it shows, and the fit counts the frame it is going to get, then fits it
# again once framed. The file dialog of "Backup Archivio" opens centred over
# the main window, and every window of the walk is framed inside the screen
# once settled where the X server has it, at once where the program had seen
# a window framed before (but for one openbox first shows where its native
# window was made, which the program puts back). A window placed
# before any was framed (in a process of its own) gets its frame where it was
# put; a window moved by another client (xdotool) before it is activated
# stays where it was moved, also under openbox set not to activate new
# windows. Skipped (77) where Xvfb, openbox, xprop (to see the window manager
# up) or xdotool is not installed.
# Usage: check_frame_openbox.sh <test_gui executable>.
set -u
exe=$1
for p in Xvfb openbox xprop xwininfo xdotool; do command -v $p >/dev/null || { echo "no $p"; exit 77; }; done
tmp=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share \
  XDG_CACHE_HOME=$tmp/home/.cache XDG_RUNTIME_DIR=$tmp/run TMPDIR=$tmp
unset WAYLAND_DISPLAY
# The window manager's check window once one other than $1 is up, while
# process $2 (the window manager) runs.
wm_up() {
  local id
  for _ in $(seq 100); do
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*')
    [ -n "$id" ] && [ "$id" != "${1:-}" ] && { echo "$id"; return 0; }
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# A display number of its own: Xvfb picks a free one and writes it. Started
# again, a few times, where openbox cannot take it: beside other X servers
# starting and ending (runs side by side), a number Xvfb takes may still
# answer for another one for a moment, and a server may fail to start.
up=0
for attempt in 1 2 3; do
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  pids+=($xvfb)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  if [ -s "$tmp/display" ]; then
    export DISPLAY=:$(head -1 "$tmp/display")
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    ob=$!
    pids+=($ob)
    wm=$(wm_up "" "$ob") && { up=1; break; }
    kill "$ob" 2>/dev/null
  fi
  echo "attempt $attempt: no X server and openbox up (DISPLAY=${DISPLAY:-})"
  cat "$tmp/xvfb.log" "$tmp/openbox.log" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
done
[ $up -eq 1 ] || { echo "Xvfb and openbox did not start"; exit 1; }
rc=0
run() {
  local limit=$1
  shift
  QT_QPA_PLATFORM=xcb timeout "$limit" "$exe" screen_sizes "$@"
  local r=$?
  [ $r -eq 0 ] || [ $rc -ne 0 ] || rc=$r
}
# Before the program has seen a window framed: a process of its own.
run 60 aWindowPlacedBeforeAnyIsFramedGetsItsFrameThere
run 240 crosswordWindowAsWideAsTheScreenAllows windowsFramedInsideTheScreen \
  aWindowMovedBeforeItIsActivatedStaysThere
# Openbox again, set not to activate new windows.
rcxml=/etc/xdg/openbox/rc.xml
[ -f "$rcxml" ] || { echo "no $rcxml"; exit 1; }
sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' "$rcxml" >"$tmp/rc.xml"
grep -q '<focusNew>no</focusNew>' "$tmp/rc.xml" || { echo "no focusNew in $rcxml"; exit 1; }
openbox --replace --sm-disable --config-file "$tmp/rc.xml" >"$tmp/openbox2.log" 2>&1 &
pids+=($!)
wm_up "$wm" $! >/dev/null || { cat "$tmp/openbox2.log"; echo "openbox did not start again"; exit 1; }
run 60 aWindowMovedBeforeItIsActivatedStaysThere
exit $rc
