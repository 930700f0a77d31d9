#!/usr/bin/env bash
# Starts the built program again and again on one data folder, without a
# display, on a screen of 1600 x 1000 (the offscreen platform's configuration
# file), each start closed the user's way (--self-check): the windows that
# open at start-up (the panel "Condizioni:" and the forecast window) store
# their places as they close, and every other place is read and written back.
# A start that moves no window stores the places it found, both on a first
# start (the forecast window beside the panel) and with places a user chose;
# the settings file (the toolbar's layout a start on a real screen stored)
# keeps its bytes.
# Usage: check_window_places.sh <executable> <offscreen configuration file>.
set -u
exe=$1
screen=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "window places: $*"; exit 1; }
export TMPDIR=$tmp
mkdir -p "$tmp/home"

start() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR \
    HOME="$tmp/home" KLB_ESTRALIA_DATA="$tmp/data" \
    QT_QPA_PLATFORM="offscreen:configfile=$screen" timeout 60 "$exe" --self-check \
    >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "$1: exit $rc"; }
}
# The stored places, one number a line.
places() {
  tr -d '\r' <"$tmp/data/vrel/quadri.csv" | awk '{ print $1 + 0 }'
}
same() {  # the places now are those in file $1
  places >"$tmp/now"
  diff "$1" "$tmp/now" >"$tmp/diff" || { cat "$tmp/diff"; fail "$2: the places moved"; }
}
line() { sed -n "$1p" "$2"; }

# A first start places the forecast window beside the panel; the starts
# after it leave both where they were.
start "first start"
places >"$tmp/first"
[ "$(wc -l <"$tmp/first")" -eq 120 ] || fail "first start: not 120 places"
[ ! -e "$tmp/data/klb-estralia.conf" ] || fail "first start: a settings file was written"
# Settings a start on a larger screen left, the toolbar's layout among them.
printf '[Barklb]\nMarveklb\\BarraStrumenti=@ByteArray(\\0\\0\\0\\xff\\0\\0\\0\\0\\xfd\\0\\0\\0\\0\\0\\0\\a\\x80\\0\\0\\x4\\x1a)\n\n[audio]\nvolume=33\n' \
  >"$tmp/data/klb-estralia.conf"
cp "$tmp/data/klb-estralia.conf" "$tmp/settings"
left=$(line 5 "$tmp/first")
[ "$left" -gt 1500 ] || fail "first start: the forecast window at Left $left, over the panel"
for n in second third; do
  start "$n start"
  same "$tmp/first" "$n start"
  cmp -s "$tmp/settings" "$tmp/data/klb-estralia.conf" || fail "$n start: the settings changed"
done

# Places a user chose (whole pixels at 96 dpi: 15 twips each), every pair of
# them inside the screen: the panel moved right and down, the forecast window
# beside it, every other window somewhere else. Elements 21 and 22 are the
# system manager's box and the value-range windows' switch.
for i in $(seq 1 120); do
  case $i in
    5) echo 8250 ;;   # forecast window: 550 px
    6) echo 1500 ;;   # 100 px
    41) echo 1800 ;;  # panel: 120 px
    42) echo 450 ;;   # 30 px
    21) echo 0 ;;
    22) echo 1 ;;
    *) echo $((15 * ((i * 37) % 400))) ;;
  esac
done | sed 's/$/\r/' >"$tmp/data/vrel/quadri.csv"
places >"$tmp/chosen"
for n in fourth fifth; do
  start "$n start"
  same "$tmp/chosen" "$n start"
done
exit 0
