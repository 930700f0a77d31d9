#!/usr/bin/env bash
# Under a window manager (openbox on a virtual X server of 1366 x 768), the
# crossword window opened again and again has its frame, title bar included,
# inside the screen each time: the window manager frames a window only once
# it shows, and the fit counts the frame it is going to get, then fits it
# again once framed. The file dialog of "Backup Archivio" opens centred over
# the main window, and every window of the walk is framed inside the screen,
# at once where the program had seen a window framed before. Skipped (77)
# where Xvfb, openbox or xprop (to see the window manager up) is not installed.
# Usage: check_frame_openbox.sh <test_gui executable>.
set -u
exe=$1
for p in Xvfb openbox xprop; do command -v $p >/dev/null || { echo "no $p"; exit 77; }; done
tmp=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share \
  XDG_CACHE_HOME=$tmp/home/.cache XDG_RUNTIME_DIR=$tmp/run TMPDIR=$tmp
unset WAYLAND_DISPLAY
# A display number of its own: Xvfb picks a free one and writes it.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$tmp/display")
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { cat "$tmp/openbox.log"; echo "openbox did not start"; exit 1; }
QT_QPA_PLATFORM=xcb timeout 280 "$exe" screen_sizes crosswordWindowAsWideAsTheScreenAllows \
  windowsFramedInsideTheScreen
