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
# windows, and so does one moved at once as it shows; "Gestione sistemi"
# opens again where it was seen; the main window, given a size past the
# screen, is cut back inside it; a condition window opened first in a
# session (each case in a process of its own), at 96 dpi and at 125 %
# fonts, has its frame inside the screen, and a message box is whole at
# both, scrolling only what the screen cannot hold; the restore's file
# dialog keeps its centre as it widens; a child window whose content
# scrolls one way is given the room of its scroll bar; F9 at 125 % fonts
# scrolls no way, and condition windows laid in a scroll area open at their
# top; Tab and Shift+Tab go round every window of the walk and out of every
# grid, at both font sizes.
# Skipped (77) where Xvfb, openbox, xprop
# (to see the window manager up) or xdotool is not installed.
# Under a window manager that loses every move asked before a window shows
# (the second argument), each window is on the X server where Qt has it.
# On two monitors side by side (the third argument divides the screen), the
# main window moved across both stays there, and a box opens on the monitor
# of its window, at Qt's own pixels and scaled.
# Usage: check_frame_openbox.sh <test_gui executable> <lossy window manager>
#   <two monitors>.
set -u
exe=$1
lossy=$2
monitors=$3
for p in Xvfb openbox xprop xwininfo xdotool; do command -v $p >/dev/null || { echo "no $p"; exit 77; }; done
tmp=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share \
  XDG_CACHE_HOME=$tmp/home/.cache XDG_RUNTIME_DIR=$tmp/run TMPDIR=$tmp
unset WAYLAND_DISPLAY
# A display number of its own (own_xvfb.sh), from 110 up: the other checks'
# servers and listeners take numbers below. -noreset: the server would reset
# as the probe leaves, its last client, and refuse openbox meanwhile. Up once
# it answers.
. "$(dirname "$0")/own_xvfb.sh"
answers() { xprop -display "$1" -root >/dev/null 2>&1; }
own_probe=answers own_xvfb 110 199 "$tmp/xvfb.log" -noreset -screen 0 1366x768x24 -nolisten tcp ||
  { cat "$tmp/xvfb.log"; echo "Xvfb did not start"; exit 1; }
display=$own_display
pids+=("$own_xvfb_pid")
export DISPLAY=$display
# The window manager's check window once one other than $1 is up.
wm_up() {
  local id
  for _ in $(seq 100); do
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*')
    [ -n "$id" ] && [ "$id" != "${1:-}" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wm=$(wm_up) || { cat "$tmp/xvfb.log" "$tmp/openbox.log"; echo "openbox did not start on $DISPLAY"; exit 1; }
rc=0
# Replaces the window manager started last with the lossy one, the moves it
# loses written to $1.
to_lossy() {
  local before
  before=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*')
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null
  "$lossy" >"$1" 2>&1 &
  pids+=($!)
  wm_up "$before" >/dev/null || { cat "$1"; echo "the lossy window manager did not start"; exit 1; }
}
# Runs screen_sizes with the rest of its line, its output kept in $1 and
# shown: row $2 must pass, not be skipped (for want of two screens).
run_passing() {
  local log=$1 row=$2 r
  shift 2
  QT_QPA_PLATFORM=xcb timeout 60 "$exe" screen_sizes "$@" >"$log" 2>&1
  r=$?
  cat "$log"
  [ $r -eq 0 ] || [ $rc -ne 0 ] || rc=$r
  grep -qF "PASS   : ScreenSizesTest::$row" "$log" || { echo "$row did not pass"; [ $rc -ne 0 ] || rc=1; }
}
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
  aWindowMovedBeforeItIsActivatedStaysThere aWindowMovedAsItShowsStaysThere
# The first window of a session, at both font sizes: each row in a process
# of its own, where no window was framed before it.
primo=firstWindowOfASessionFramedInsideTheScreen
righe=$(QT_QPA_PLATFORM=offscreen "$exe" screen_sizes -datatags 2>/dev/null |
  sed -n "s/^ScreenSizesTest $primo //p")
[ -n "$righe" ] || { echo "no rows of $primo"; [ $rc -ne 0 ] || rc=1; }
while IFS= read -r riga; do
  [ -n "$riga" ] || continue
  run 60 "$primo:$riga"
  QT_FONT_DPI=120 run 60 "$primo:$riga"
done <<<"$righe"
# Boxes whole once framed, and the restore's file dialog centred over the
# main window, at both font sizes.
run 60 boxesWholeAtTheirWidth restoreDialogCentredInItsFolder
QT_FONT_DPI=120 run 60 boxesWholeAtTheirWidth restoreDialogCentredInItsFolder
# Child windows that scroll one way only where the area has the room for
# the scroll bar, at both font sizes.
run 60 aWindowScrollsOneWayWhereOneIsEnough
QT_FONT_DPI=120 run 60 aWindowScrollsOneWayWhereOneIsEnough
# F9 at its window's width, and condition windows opened at their top, at
# 125 % fonts once framed.
QT_FONT_DPI=120 run 60 archiveEditorAtTheWidthOfItsWindow conditionWindowOpensAtItsTop
# The keyboard round every window and out of every grid, both ways, at both
# font sizes; the typed keys still edit a grid's cell.
run 120 everyWindowLeftByTheKeyboard typedKeysStillEditAGridCell
QT_FONT_DPI=120 run 120 everyWindowLeftByTheKeyboard
# The main window given a size past the screen by the window system.
run 60 mainWindowFramedInsideTheScreen
# "Gestione sistemi" opened again after it was widened.
QT_QPA_PLATFORM=xcb timeout 60 "$exe" window_placement systemManagerReopensWhereItWasSeen ||
  { [ $rc -ne 0 ] || rc=1; }
# Openbox again, set not to activate new windows.
rcxml=/etc/xdg/openbox/rc.xml
[ -f "$rcxml" ] || { echo "no $rcxml"; exit 1; }
sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' "$rcxml" >"$tmp/rc.xml"
grep -q '<focusNew>no</focusNew>' "$tmp/rc.xml" || { echo "no focusNew in $rcxml"; exit 1; }
openbox --replace --sm-disable --config-file "$tmp/rc.xml" >"$tmp/openbox2.log" 2>&1 &
pids+=($!)
wm_up "$wm" >/dev/null || { cat "$tmp/openbox2.log"; echo "openbox did not start again"; exit 1; }
run 60 aWindowMovedBeforeItIsActivatedStaysThere
# A window manager that loses every move asked before a window is mapped,
# as openbox does now and then: the program makes each such move again. It
# names each move it lost, so the case is known met.
to_lossy "$tmp/lossy.log"
run 60 aMoveLostAsTheWindowShowsIsMadeAgain
# Again with Qt's pixels scaled: the X server counts device pixels.
QT_SCALE_FACTOR=1.25 run 60 aMoveLostAsTheWindowShowsIsMadeAgain
persi=$(grep -c '^lost ' "$tmp/lossy.log")
[ "$persi" -ge 4 ] || { cat "$tmp/lossy.log"; echo "the window manager lost $persi moves, not one of each window each time"; [ $rc -ne 0 ] || rc=1; }
# Two monitors side by side (a server of its own of 2732 x 768, its halves
# monitors of their own, openbox on it): the main window moved across both
# stays there. Its rows must run, not be skipped for want of two screens.
own_probe=answers own_xvfb 110 199 "$tmp/xvfb2.log" -noreset -screen 0 2732x768x24 -nolisten tcp ||
  { cat "$tmp/xvfb2.log"; echo "the second Xvfb did not start"; exit 1; }
pids+=("$own_xvfb_pid")
export DISPLAY=$own_display
"$monitors" || exit 1
openbox --sm-disable >"$tmp/openbox3.log" 2>&1 &
pids+=($!)
wm_up >/dev/null || { cat "$tmp/openbox3.log"; echo "openbox did not start on $DISPLAY"; exit 1; }
# At Qt's own pixels and scaled (1.25), where each monitor's rectangle for
# Qt is smaller than on the X server and a gap lies between the two; and a
# box opens on the monitor of the main window.
for scala in 1 1.25; do
  for riga in "mainWindowAcrossTwoMonitors:across both" "mainWindowAcrossTwoMonitors:past the right edge" \
      aBoxOpensOnTheMonitorOfItsWindow; do
    nome=${riga/:/(}
    [ "$nome" = "$riga" ] || nome="$nome)"
    QT_SCALE_FACTOR=$scala run_passing "$tmp/due.log" "$nome" "$riga"
  done
done
# The lossy window manager there, Qt's pixels scaled: a window on the
# second monitor, whose corner Qt does not scale, made again where Qt has it.
to_lossy "$tmp/lossy2.log"
QT_SCALE_FACTOR=1.25 run_passing "$tmp/due2.log" \
  "aMoveLostAsTheWindowShowsIsMadeAgain(plain window, second screen)" \
  "aMoveLostAsTheWindowShowsIsMadeAgain:plain window, second screen"
grep -q '^lost ' "$tmp/lossy2.log" || { echo "the window manager lost no move there"; [ $rc -ne 0 ] || rc=1; }
exit $rc
