#!/usr/bin/env bash
# Starts the built program with --self-check, without a display, on start-ups
# that go wrong: each ends at once with its exit status and one Italian line
# on standard error, and no box waits for an answer. Then the move of an
# earlier version's settings: kept whole when the data folder has no room for
# them (a file-size limit stands in for a full disk), tried again at the next
# start when they could not be read. Then a working selection holding a line
# no reader takes: told in one line, the file left as it is, at every
# self-check. A FIFO in the place of the archive, the selection or a
# setting: named, the start not held. Then a display that does not answer,
# and a second start while a first copy runs on the same data folder, or on
# one that shares its klb. Then displays that take the connection and do
# not answer as X does, or refuse it (the helper fake_display), a platform
# that fails for want of its plugin, a lock file that is no file, a data
# folder that cannot be written, and folders the user linked into the data
# folder: never walked, never touched. On a virtual X server (Xvfb) of its
# own, the cookie file turning into a FIFO or of 1 GiB holds no start, a
# start right after another copy closed is on X, and so is one told its
# display by "-display" while DISPLAY names one gone.
# Usage: check_self_check.sh <executable> <fake_display>.
set -u
exe=$1
fake=${2:-}
tmp=$(mktemp -d)
first=
listener=
xvfb=
swap=
trap '[ -z "$first" ] || { kill "$first"; kill -CONT "$first"; } 2>/dev/null; [ -z "$listener" ] || kill $listener 2>/dev/null
[ -z "$xvfb" ] || kill $xvfb 2>/dev/null; [ -z "$swap" ] || kill $swap 2>/dev/null
rm -rf "$tmp"' EXIT
fail() { echo "self-check: $*"; exit 1; }
. "$(dirname "$0")/own_xvfb.sh"
# What the program leaves in the temporary folder without a runtime folder
# (Qt's and the sound server's stand-ins) goes with the test's own.
export TMPDIR=$tmp

# A home of its own, no display, no runtime folder (Qt would say so); its
# output in out and err, or in out-$1 and err-$1 of start_as.
start_as() {
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    -u XDG_RUNTIME_DIR -u KLB_ESTRALIA_DATA -u XAUTHORITY HOME="$tmp/home" "$@" \
    >"$tmp/out$name" 2>"$tmp/err$name"
}
start() { start_as "" "$@"; }
rc_of() { start timeout 10 "$@"; echo $?; }
one_line() {  # the error output is exactly the line $1
  [ "$(cat "$tmp/err")" = "$1" ] || { cat "$tmp/err"; fail "$2: not the one line \"$1\""; }
}

mkdir -p "$tmp/home"
: >"$tmp/plain"
for data in "$tmp/plain" "$tmp/plain/dati"; do
  rc=$(rc_of env KLB_ESTRALIA_DATA="$data" "$exe" --self-check)
  [ "$rc" -eq 1 ] || fail "data folder $data: exit $rc, not 1"
  case $data in
    */dati) why="una parte del percorso non è una cartella" ;;
    *) why="al suo posto c'è un file" ;;
  esac
  one_line "klb-estralia: Impossibile creare la cartella dei dati $data: $why." "data folder $data"
done

rc=$(rc_of "$exe" --bogus)
[ "$rc" -eq 2 ] || fail "an unknown option: exit $rc, not 2"
grep -q "^klb-estralia: .*'bogus'" "$tmp/err" || fail "an unknown option is not named"
grep -q -- "--self-check" "$tmp/err" || fail "an unknown option does not list the options"

# The earlier settings cannot be read: said in one line, the start goes on,
# and the data folder gets no settings file to stop the next start's move.
config=$tmp/home/.config/KLB-Estralia
data=$tmp/home/.local/share/klb-estralia
mkdir -p "$config/klb-estralia.conf"
rc=$(rc_of "$exe" --self-check)
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "unreadable earlier settings: exit $rc"; }
one_line "klb-estralia: Impossibile leggere il file ~/.config/KLB-Estralia/klb-estralia.conf: \
al suo posto c'è una cartella. Il programma parte con le impostazioni predefinite e riprova a \
leggerle al prossimo avvio." "unreadable earlier settings"
[ ! -e "$data/klb-estralia.conf" ] || fail "a settings file was made though the move failed"

# A FIFO nobody writes, a socket or a device as the earlier settings: named
# in one line, the start held by none of them (nor by a FIFO as the
# organisation's file beside it), and each left as it is.
mkfifo "$tmp/home/.config/KLB-Estralia.conf"
kinds="fifo device"
command -v python3 >/dev/null && kinds="fifo socket device"
for kind in $kinds; do
  rmdir "$config/klb-estralia.conf" 2>/dev/null || rm -f "$config/klb-estralia.conf"
  case $kind in
    fifo) mkfifo "$config/klb-estralia.conf"; why="una FIFO" ;;
    socket) python3 -c 'import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
      "$config/klb-estralia.conf"; why="un socket" ;;
    device) ln -s /dev/zero "$config/klb-estralia.conf"; why="un dispositivo" ;;
  esac
  start timeout 60 "$exe" --self-check
  rc=$?
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a $kind as the earlier settings: exit $rc"; }
  one_line "klb-estralia: Impossibile leggere il file ~/.config/KLB-Estralia/klb-estralia.conf: \
al suo posto c'è $why. Il programma parte con le impostazioni predefinite e riprova a \
leggerle al prossimo avvio." "a $kind as the earlier settings"
  [ ! -e "$data/klb-estralia.conf" ] || fail "a $kind as the earlier settings: a settings file was made"
done
[ -p "$tmp/home/.config/KLB-Estralia.conf" ] || fail "the organisation's FIFO was replaced"
rm "$config/klb-estralia.conf" "$tmp/home/.config/KLB-Estralia.conf"
mkdir "$config/klb-estralia.conf"

# No room for the earlier settings (larger than any file may grow): the
# self-check stops, the earlier file stays whole and nothing is left of the copy.
rmdir "$config/klb-estralia.conf"
{
  printf '[audio]\nvolume=33\n[grande]\n'
  for i in $(seq 5000); do printf 'chiave%d=%060d\n' "$i" "$i"; done
} >"$config/klb-estralia.conf"
cp "$config/klb-estralia.conf" "$tmp/earlier.conf"
rc=$( (trap '' XFSZ; ulimit -f 200; rc_of "$exe" --self-check) )
[ "$rc" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "no room for the settings: exit $rc, not 1"; }
one_line "klb-estralia: Impossibile salvare il file klb-estralia.conf: il file è troppo grande. \
Il programma usa le impostazioni dove sono e riprova a copiarle al prossimo avvio." \
  "no room for the settings"
cmp -s "$config/klb-estralia.conf" "$tmp/earlier.conf" || fail "the earlier settings were changed"
[ ! -e "$data/klb-estralia.conf" ] || fail "a cut copy of the settings was left"
[ -z "$(ls -A "$data" | grep klbtmp)" ] || fail "a temporary copy was left"

# With room, the next start moves them, and prints only its own lines.
rc=$(rc_of "$exe" --self-check)
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "moving the settings: exit $rc"; }
[ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "the self-check printed more than its own lines"; }
grep -qx "volume=33" "$data/klb-estralia.conf" || fail "the earlier volume did not arrive"
[ "$(grep -c '^chiave' "$data/klb-estralia.conf")" -eq 5000 ] || fail "settings lost in the move"
[ ! -e "$config" ] || fail "the earlier settings were not removed after the move"
# A working selection holding a line no reader takes (an earlier version's):
# each self-check names it in one line and counts the other lines, and
# writes nothing, leaving the one box to the first start with windows.
sel=$tmp/selezione
mkdir -p "$sel/vrel"
printf '01-02-03-04-05-069001-01-2009\r\n12-11-13-14-15-169003-01-2009\r\n21-22-23-24-25-269006-01-2009\r\n' \
  >"$sel/vrel/archivio2.cna"
cp "$sel/vrel/archivio2.cna" "$tmp/selezione-before"
for i in 1 2; do
  rc=$(rc_of env KLB_ESTRALIA_DATA="$sel" "$exe" --self-check)
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a damaged selection, self-check $i: exit $rc"; }
  one_line "klb-estralia: Il file vrel\\archivio2.cna è danneggiato alla riga 2: numeri non \
crescenti o ripetuti. La riga è lasciata fuori dalla selezione, che tiene le altre 2 righe." \
    "a damaged selection, self-check $i"
  cmp -s "$sel/vrel/archivio2.cna" "$tmp/selezione-before" ||
    fail "a damaged selection, self-check $i: the selection was written"
done
# What a self-check writes in the data folder, beside the setting up of a
# new one: the archive's pseudo-system when it does not hold what the
# archive gives, the working selection when it is missing, and the settings
# at the close; nothing else. The program's own settings file, which only a
# change writes, keeps its bytes (a toolbar's layout a start on another
# screen stored among them).
w=$tmp/dati-writes
mkdir -p "$w/vrel"
printf '01-02-03-04-05-069001-01-2009\r\n21-22-23-24-25-269006-01-2009\r\n' >"$w/vrel/archivio.cna"
printf '[Barklb]\nMarveklb\\BarraStrumenti=@ByteArray(\\0\\0\\0\\xff\\0\\0\\a\\x80)\n' \
  >"$w/klb-estralia.conf"
cp "$w/klb-estralia.conf" "$tmp/settings-before"
settings="vrel/Cedolina.txt vrel/couscit2.txt vrel/quadri.csv vrel/stampante.csv vrel/varie.csv"
written() {  # the files a self-check on $w writes, in order
  : >"$tmp/before-writes"
  rc=$(rc_of env KLB_ESTRALIA_DATA="$w" "$exe" --self-check)
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "what a self-check writes: exit $rc"; }
  (cd "$w" && find . -type f -newer "$tmp/before-writes" | sed 's|^\./||' | sort | tr '\n' ' ')
}
written >/dev/null
expected=$(printf '%s\n' $settings | sort | tr '\n' ' ')
got=$(written)
[ "$got" = "$expected" ] || fail "a self-check on a data folder in use writes: $got"
cmp -s "$w/klb-estralia.conf" "$tmp/settings-before" || fail "a self-check changed the settings"
printf '11-12-13-14-15-169013-01-2009\r\n' >>"$w/vrel/archivio.cna"
rm "$w/vrel/archivio2.cna"
expected=$(printf '%s\n' $settings klb/archivio.cna klb/archivio.qdf vrel/archivio2.cna | sort | tr '\n' ' ')
got=$(written)
[ "$got" = "$expected" ] || fail "a self-check after a change of the archive writes: $got"
# The option in one dash, as the options list takes it, is the self-check
# too: offscreen without a display.
rc=$(rc_of env KLB_ESTRALIA_DATA="$tmp/dati-one-dash" "$exe" -self-check)
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "-self-check: exit $rc"; }
grep -qx "schermo: nessun display, uso la piattaforma offscreen" "$tmp/out" ||
  { cat "$tmp/out" "$tmp/err"; fail "-self-check: not offscreen"; }
# A selection made anew from an archive whose line 2 is no draw: the line
# is named in the archive, and the selection holds the others.
nuova=$tmp/selezione-nuova
mkdir -p "$nuova/vrel"
printf '01-02-03-04-05-069001-01-2009\r\n12-11-13-14-15-169003-01-2009\r\n21-22-23-24-25-269006-01-2009\r\n' \
  >"$nuova/vrel/archivio.cna"
rc=$(rc_of env KLB_ESTRALIA_DATA="$nuova" "$exe" --self-check)
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a selection made anew: exit $rc"; }
one_line "klb-estralia: Il file vrel\\archivio.cna è danneggiato alla riga 2: numeri non \
crescenti o ripetuti. La riga è lasciata fuori dalla selezione, che tiene le altre 2 righe." \
  "a selection made anew"
[ "$(grep -c . "$nuova/vrel/archivio2.cna")" -eq 2 ] || fail "a selection made anew: not 2 lines"
# A FIFO nobody writes in the place of the archive, of the selection or of
# a setting: the start is not held by it, and names it in one line.
for file in archivio.cna archivio2.cna varie.csv; do
  fifo=$tmp/fifo-$file
  mkdir -p "$fifo/vrel"
  mkfifo "$fifo/vrel/$file"
  start timeout 30 env KLB_ESTRALIA_DATA="$fifo" "$exe" --self-check
  rc=$?
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a FIFO as vrel/$file: exit $rc"; }
  one_line "klb-estralia: Impossibile leggere il file vrel\\$file: al suo posto c'è una FIFO. \
Il programma non lo legge." "a FIFO as vrel/$file"
  # The draws' files are the user's: left as they are (a setting is saved anew).
  [ "$file" = varie.csv ] || [ -p "$fifo/vrel/$file" ] || fail "a FIFO as vrel/$file was replaced"
done
# A FIFO as the background picture vrel/foto.txt names, outside the data
# folder, is named the same way.
mkdir -p "$tmp/sfondo/vrel"
mkfifo "$tmp/sfondo.jpg"
printf '%s\r\n' "$tmp/sfondo.jpg" >"$tmp/sfondo/vrel/foto.txt"
start timeout 30 env KLB_ESTRALIA_DATA="$tmp/sfondo" "$exe" --self-check
rc=$?
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a FIFO as the background: exit $rc"; }
one_line "klb-estralia: Impossibile leggere il file $tmp/sfondo.jpg: al suo posto c'è una FIFO. \
Il programma non lo legge." "a FIFO as the background"
# Many of them (FIFOs in vrel/copie): the first five named, the rest counted.
mkdir -p "$tmp/copie/vrel/copie"
for i in 1 2 3 4 5 6 7; do mkfifo "$tmp/copie/vrel/copie/archivio-2026010$i-000000.cna"; done
start timeout 30 env KLB_ESTRALIA_DATA="$tmp/copie" "$exe" --self-check
rc=$?
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "FIFOs in vrel/copie: exit $rc"; }
[ "$(wc -l <"$tmp/err")" -eq 1 ] && [ "$(grep -o 'al suo posto' "$tmp/err" | wc -l)" -eq 5 ] &&
  grep -q ' Altri 2 file non si possono leggere\. Il programma non li legge\.$' "$tmp/err" ||
  { cat "$tmp/err"; fail "FIFOs in vrel/copie: not five named and two counted in one line"; }
# A folder where the data folder's settings file goes: named, and the
# earlier file stays whole and in use (the self-check stops).
mkdir -p "$config" "$tmp/portable/klb-estralia.conf"
printf '[audio]\nvolume=33\n' >"$config/klb-estralia.conf"
rc=$(rc_of env KLB_ESTRALIA_DATA="$tmp/portable" "$exe" --self-check)
[ "$rc" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "a folder for the settings: exit $rc, not 1"; }
one_line "klb-estralia: Impossibile salvare il file klb-estralia.conf: al suo posto c'è una \
cartella. Il programma usa le impostazioni dove sono e riprova a copiarle al prossimo avvio." \
  "a folder for the settings"
grep -qx "volume=33" "$config/klb-estralia.conf" || fail "the earlier settings were changed"

# A display that does not answer: the self-check goes on offscreen and says
# so; a plain start says so in one line and ends with 1, not with Qt's abort.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
for var in "DISPLAY=:$n" "WAYLAND_DISPLAY=klb-nessuno-$$"; do
  rc=$(rc_of env "$var" "$exe" --self-check)
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "$var: the self-check exits $rc"; }
  grep -qx "schermo: il display non risponde, uso la piattaforma offscreen" "$tmp/out" ||
    fail "$var: the fall-back to offscreen is not said"
  [ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "$var: more than the self-check's own lines"; }
  rc=$(rc_of env "$var" "$exe")
  [ "$rc" -eq 1 ] || { cat "$tmp/err"; fail "$var: a plain start exits $rc, not 1"; }
  one_line "klb-estralia: Il display non risponde ($var): il programma non può aprire le sue \
finestre." "$var: a plain start"
done

# Displays that take the connection and do not answer as X does (nothing,
# one byte, a line of text, a header promising more than comes, a welcome
# of zeros) or refuse it (with X's reason): the self-check ends within 20 s
# on offscreen and says so, a plain start in one line with 1, and no line
# of X's reaches the terminal. The case "fifo" is the one-byte display with
# a cookie file nobody writes: no start waits on it. All at once, each on a
# data folder of its own: each waits out the probe's few seconds.
if [ -n "$fake" ]; then
  modes="silent byte text header zeros refuse"
  mkfifo "$tmp/cookie-fifo"
  # The fake display of case $1, and the cookie file its starts are given.
  display_of() { [ "$1" = fifo ] && echo byte || echo "$1"; }
  cookie_of() { [ "$1" = fifo ] && echo "$tmp/cookie-fifo" || echo "$tmp/home/.Xauthority"; }
  displays=()
  for mode in $modes; do
    "$fake" "$tmp/display-$mode" "$mode" &
    displays+=($!)
  done
  listener="${displays[*]}"
  for mode in $modes; do
    for _ in $(seq 100); do [ -s "$tmp/display-$mode" ] && break; sleep 0.05; done
    [ -s "$tmp/display-$mode" ] || fail "the fake display \"$mode\" did not start"
  done
  runs=()
  for mode in $modes fifo; do
    var=DISPLAY=127.0.0.1:$(cat "$tmp/display-$(display_of $mode)")
    for how in check plain; do
      arg=--self-check
      [ $how = check ] || arg=
      (start_as "-$mode-$how" timeout 20 env KLB_ESTRALIA_DATA="$tmp/dati-$mode-$how" "$var" \
        XAUTHORITY="$(cookie_of $mode)" "$exe" $arg
        echo $? >"$tmp/rc-$mode-$how") &
      runs+=($!)
    done
  done
  wait "${runs[@]}"
  why="Authorization required, but no authorization protocol specified"
  for mode in $modes fifo; do
    var=DISPLAY=127.0.0.1:$(cat "$tmp/display-$(display_of $mode)")
    if [ $mode = refuse ]; then
      said="schermo: il display rifiuta la connessione (\"$why\"), uso la piattaforma offscreen"
      line="klb-estralia: Il display rifiuta la connessione ($var, \"$why\"): il programma non \
può aprire le sue finestre."
    else
      said="schermo: il display non risponde, uso la piattaforma offscreen"
      line="klb-estralia: Il display non risponde ($var): il programma non può aprire le sue \
finestre."
    fi
    rc=$(cat "$tmp/rc-$mode-check")
    [ "$rc" -eq 0 ] || { cat "$tmp/out-$mode-check" "$tmp/err-$mode-check"
      fail "display \"$mode\": the self-check exits $rc"; }
    grep -qxF "$said" "$tmp/out-$mode-check" ||
      { cat "$tmp/out-$mode-check"; fail "display \"$mode\": the fall-back to offscreen is not said"; }
    [ ! -s "$tmp/err-$mode-check" ] ||
      { cat "$tmp/err-$mode-check"; fail "display \"$mode\": more than the self-check's own lines"; }
    rc=$(cat "$tmp/rc-$mode-plain")
    [ "$rc" -eq 1 ] || { cat "$tmp/err-$mode-plain"; fail "display \"$mode\": a plain start exits $rc, not 1"; }
    [ "$(cat "$tmp/err-$mode-plain")" = "$line" ] ||
      { cat "$tmp/err-$mode-plain"; fail "display \"$mode\": a plain start: not the one line \"$line\""; }
  done
  kill "${displays[@]}"
  wait "${displays[@]}" 2>/dev/null
  listener=
fi

# A display named by a host whose name server never answers: the probe
# gives up at its bound (5 s), and Qt never waits on its own lookup (a
# lookup takes a minute here, and each start is stopped after 40 s). The
# name server is the helper's, in a mount and network namespace of the
# test's own where /etc/resolv.conf names it (skipped where the system
# gives no such namespace to a test).
if [ -n "$fake" ] && command -v unshare >/dev/null && unshare -rmn true 2>/dev/null; then
  printf 'nameserver 127.0.0.1\noptions timeout:30 attempts:2\n' >"$tmp/resolv.conf"
  # Runs the rest of its line where the silent name server answers for every host.
  own_network=(unshare -rmn bash -c 'mount --bind "$1" /etc/resolv.conf || exit 97
    "$2" "$3" dns & for _ in $(seq 100); do [ -s "$3" ] && break; sleep 0.05; done
    server=$!; shift 3; "$@"; rc=$?; kill $server; exit $rc' _ "$tmp/resolv.conf" "$fake")
  var=DISPLAY=klb-nessuno.example:0
  for how in check plain; do
    arg=--self-check
    [ $how = check ] || arg=
    begun=$(date +%s%N)
    start "${own_network[@]}" "$tmp/dns-$how" timeout 40 env KLB_ESTRALIA_DATA="$tmp/dati-dns-$how" \
      "$var" "$exe" $arg
    rc=$?
    took=$((($(date +%s%N) - begun) / 1000000))
    echo "self-check: a silent name server, $how: $took ms"
    [ "$rc" -ne 97 ] || fail "a silent name server: /etc/resolv.conf could not be replaced"
    [ "$rc" -ne 124 ] || fail "a silent name server, $how: still waiting after 40 s"
    if [ $how = check ]; then
      [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a silent name server: the self-check exits $rc"; }
      grep -qx "schermo: il display non risponde, uso la piattaforma offscreen" "$tmp/out" ||
        { cat "$tmp/out"; fail "a silent name server: the fall-back to offscreen is not said"; }
      [ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "a silent name server: more than the self-check's own lines"; }
    else
      [ "$rc" -eq 1 ] || { cat "$tmp/err"; fail "a silent name server: a plain start exits $rc, not 1"; }
      one_line "klb-estralia: Il display non risponde ($var): il programma non può aprire le sue \
finestre." "a silent name server: a plain start"
    fi
  done
else
  echo "self-check: no namespace of its own for a name server, its lookup is not timed"
fi

# On a virtual X server of the test's own that wants the user's cookie and
# has no other client (it resets as its last client goes): the cookie file
# turning between itself and a FIFO holds no start, and each start is on X
# or told refused for the FIFO; a cookie file of 1 TiB (sparse: a reader of
# the whole file would not be done within the start's bound) is given up at
# once and named; a self-check right after another copy closed, or on the idle
# server, is on X (skipped without Xvfb and xauth).
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
  # The cookie for every number the server may get: it is known once it runs.
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  for k in $(seq 80 109); do xauth -f "$tmp/xcookie" add ":$k" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null; done
  own_xvfb 80 109 "$tmp/xvfb.log" -auth "$tmp/xcookie" -nolisten tcp -screen 0 800x600x24 ||
    { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
  xvfb=$own_xvfb_pid
  n=${own_display#:}
  refused="schermo: il display rifiuta la connessione (\"Authorization required, but no \
authorization protocol specified\"), uso la piattaforma offscreen."
  # A self-check on :n with the cookie file $2, ending within 20 s: "x" on
  # X, else its line about the screen.
  on_x() {
    start_as "-x" timeout 20 env DISPLAY=":$n" KLB_ESTRALIA_DATA="$tmp/dati-$1" XAUTHORITY="$2" \
      "$exe" --self-check
    local rc=$?
    [ "$rc" -eq 0 ] || { cat "$tmp/out-x" "$tmp/err-x"; fail "Xvfb, $1: the self-check exits $rc"; }
    [ ! -s "$tmp/err-x" ] || { cat "$tmp/err-x"; fail "Xvfb, $1: more than the self-check's own lines"; }
    grep "^schermo:" "$tmp/out-x" || echo x
  }
  [ "$(on_x cookie "$tmp/xcookie")" = x ] || fail "Xvfb: the self-check with the cookie is not on X"
  mkfifo "$tmp/xfifo"
  cp "$tmp/xcookie" "$tmp/xswap"
  while :; do ln -f "$tmp/xcookie" "$tmp/.xa"; mv -f "$tmp/.xa" "$tmp/xswap"
    ln -f "$tmp/xfifo" "$tmp/.xb"; mv -f "$tmp/.xb" "$tmp/xswap"; done &
  swap=$!
  for i in 1 2 3 4 5; do
    said=$(on_x swap "$tmp/xswap")
    [ "$said" = x ] || [ "$said" = "$refused Il file dei cookie di X $tmp/xswap non è stato usato: al \
suo posto c'è una FIFO." ] || fail "Xvfb, the cookie file turning into a FIFO, start $i: $said"
  done
  kill $swap
  wait $swap 2>/dev/null
  swap=
  : >"$tmp/xhuge"
  truncate -s 1T "$tmp/xhuge" || fail "no sparse file of 1 TiB in $tmp"
  said=$(on_x huge "$tmp/xhuge")
  [ "$said" = "$refused Il file dei cookie di X $tmp/xhuge non è stato usato: è più grande di \
1 MiB." ] || fail "Xvfb, a cookie file of 1 TiB: $said"
  for i in 1 2 3; do
    [ "$(on_x before "$tmp/xcookie")" = x ] || fail "Xvfb, start $i before the next: not on X"
    [ "$(on_x after "$tmp/xcookie")" = x ] || fail "Xvfb, start $i right after another: not on X"
    sleep 1
  done
  # Qt's "-display" names the server when DISPLAY names one gone, in either
  # form: the self-check is on X, and a plain start opens its windows there.
  gone=$((n + 1))
  while [ -e "/tmp/.X11-unix/X$gone" ] || [ -e "/tmp/.X$gone-lock" ]; do gone=$((gone + 1)); done
  for form in "-display :$n" "-display=:$n" "--display=:$n"; do
    start_as "-arg" timeout 20 env DISPLAY=":$gone" KLB_ESTRALIA_DATA="$tmp/dati-arg" \
      XAUTHORITY="$tmp/xcookie" "$exe" --self-check $form
    rc=$?
    [ "$rc" -eq 0 ] || { cat "$tmp/out-arg" "$tmp/err-arg"; fail "Xvfb, $form: the self-check exits $rc"; }
    ! grep "^schermo:" "$tmp/out-arg" || fail "Xvfb, $form: the self-check is not on X"
    [ ! -s "$tmp/err-arg" ] || { cat "$tmp/err-arg"; fail "Xvfb, $form: more than the self-check's own lines"; }
  done
  if command -v xwininfo >/dev/null; then
    (exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
      -u XDG_RUNTIME_DIR HOME="$tmp/home" DISPLAY=":$gone" KLB_ESTRALIA_DATA="$tmp/dati-arg" \
      XAUTHORITY="$tmp/xcookie" "$exe" -display ":$n" >"$tmp/out-plain" 2>"$tmp/err-plain") &
    first=$!
    for _ in $(seq 600); do
      XAUTHORITY="$tmp/xcookie" xwininfo -display ":$n" -root -tree 2>/dev/null |
        grep -q '"klb-estralia"' && break
      kill -0 "$first" 2>/dev/null || break
      sleep 0.1
    done
    XAUTHORITY="$tmp/xcookie" xwininfo -display ":$n" -root -tree 2>/dev/null |
      grep -q '"klb-estralia"' || { cat "$tmp/err-plain"; fail "Xvfb, -display :$n: a plain start opens no window there"; }
    kill "$first"
    wait "$first" 2>/dev/null
    first=
  fi
  kill $xvfb
  wait $xvfb 2>/dev/null
  xvfb=
else
  echo "self-check: no Xvfb or xauth, the starts on a virtual X server are not tried"
fi

# A platform whose plugin is missing is named in Qt's words, in one line,
# and not blamed on the display (Wayland's plugin may be installed: then
# without a compositor it is the display after all).
for platform in bogus wayland; do
  for how in --self-check ""; do
    rc=$(rc_of env QT_QPA_PLATFORM=$platform "$exe" $how)
    [ "$rc" -eq 1 ] || { cat "$tmp/err"; fail "platform $platform $how: exit $rc, not 1"; }
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || { cat "$tmp/err"; fail "platform $platform: not one line"; }
    grep -q "^klb-estralia: La piattaforma grafica di Qt non si avvia: Could not find the Qt \
platform plugin \"$platform\" in \"\".* Available platform plugins are: .*offscreen" "$tmp/err" ||
      { [ "$platform" = wayland ] && grep -q "^klb-estralia: Nessun display" "$tmp/err"; } ||
      { cat "$tmp/err"; fail "platform $platform: the plugin is not named as Qt names it"; }
  done
done

# A second start while a first copy runs: refused in one line with exit 1,
# and the first copy's save under way (its journal and temporaries) left
# alone; once the first copy has ended, the next start undoes that save,
# in klb kept elsewhere through a link.
if [ -r /proc/locks ]; then
  mkdir -p "$tmp/altrove"
  mv "$data/klb" "$tmp/altrove/klb"
  ln -s "$tmp/altrove/klb" "$data/klb"
  # A file of the start-up's own ("~" first), removed once its clean-up is
  # done: then the first copy holds its locks and has cleaned up.
  : >"$data/~avvio"
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR \
    -u KLB_ESTRALIA_DATA QT_QPA_PLATFORM=offscreen HOME="$tmp/home" "$exe" \
    >"$tmp/first" 2>&1 &
  first=$!
  for _ in $(seq 200); do
    [ -e "$data/~avvio" ] || break
    sleep 0.1
  done
  [ ! -e "$data/~avvio" ] || { cat "$tmp/first"; fail "the first copy did not start"; }
  # The lock file, the data folder and its nine folders at least.
  [ "$(grep -c "FLOCK .* $first " /proc/locks)" -ge 11 ] ||
    { cat "$tmp/first"; fail "the first copy did not lock its folders"; }
  klb=$data/klb
  printf 'vecchio' >"$klb/coppia.qdf"
  ln "$klb/coppia.qdf" "$klb/.coppia.qdf.BBBBBB.klbtmp"
  printf 'nuovo' >"$klb/.coppia.qdf.AAAAAA.klbtmp"
  printf 'klb-sostituzione 1\ncoppia.qdf\t.coppia.qdf.AAAAAA.klbtmp\t.coppia.qdf.BBBBBB.klbtmp\n' \
    >"$klb/.coppia.qdf.klbjrn"
  ls -a "$klb" >"$tmp/before"
  rc=$(rc_of "$exe" --self-check)
  [ "$rc" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "a second copy: exit $rc, not 1"; }
  one_line "klb-estralia: Un'altra copia del programma sta usando la cartella dei dati $data. \
Si può aprire una sola copia del programma per cartella dei dati: chiudere l'altra prima di \
avviarne una nuova." "a second copy"
  ls -a "$klb" | cmp -s - "$tmp/before" || fail "a second copy touched the first one's save"
  # Refused, it wrote nothing: a default the user removed stays removed.
  rm "$data/piramide/cedolag.txt"
  snapshot() { find -L "$data" -printf '%P %y %s %T@ %m\n' | sort; }
  # The first copy goes on writing its start-up files after its clean-up,
  # however long a loaded machine makes that: it is stopped (its locks
  # held) while the tree is taken and the second copy runs, so that only
  # the second copy can change the tree.
  kill -STOP "$first"
  snapshot >"$tmp/tree-before"
  rc=$(rc_of "$exe" --self-check)
  snapshot >"$tmp/tree-now"
  kill -CONT "$first"
  [ "$rc" -eq 1 ] || fail "a second copy: exit $rc, not 1"
  diff "$tmp/tree-before" "$tmp/tree-now" || fail "a refused second copy wrote in the data folder"
  # A copy on another data folder whose klb is the same folder: refused,
  # and the first copy's save left alone.
  mkdir -p "$tmp/dati-b"
  ln -s "$tmp/altrove/klb" "$tmp/dati-b/klb"
  rc=$(rc_of env KLB_ESTRALIA_DATA="$tmp/dati-b" "$exe" --self-check)
  [ "$rc" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "a copy sharing klb: exit $rc, not 1"; }
  one_line "klb-estralia: Un'altra copia del programma sta usando la cartella klb \
($(realpath "$tmp/altrove/klb")) della cartella dei dati $tmp/dati-b. Si può aprire una sola copia \
del programma per cartella dei dati: chiudere l'altra prima di avviarne una nuova." \
    "a copy sharing klb"
  ls -a "$klb" | cmp -s - "$tmp/before" || fail "a copy sharing klb touched the first one's save"
  kill "$first"
  wait "$first" 2>/dev/null
  first=
  rc=$(rc_of "$exe" --self-check)
  [ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "after the first copy: exit $rc"; }
  one_line "klb-estralia: Un salvataggio non era stato completato. Questi file sono tornati come \
erano prima: klb\\coppia.qdf" "the save cut short"
  [ "$(cat "$klb/coppia.qdf")" = vecchio ] || fail "the cut save was not undone"
  [ -z "$(ls -A "$klb" | grep -E 'klbtmp|klbjrn')" ] || fail "a cut save left files behind"
fi

# In the lock file's place a link (to a file of the user's) or a folder: no
# copy takes it for a lock, the self-check names it and ends with 1.
printf 'mia' >"$tmp/nota"
for what in link folder; do
  d=$tmp/posto-$what
  mkdir -p "$d"
  case $what in
    link) ln -s "$tmp/nota" "$d/.klb-estralia.lock"; why="un collegamento" ;;
    folder) mkdir "$d/.klb-estralia.lock"; why="una cartella" ;;
  esac
  rc=$(rc_of env KLB_ESTRALIA_DATA="$d" "$exe" --self-check)
  [ "$rc" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "a $what for the lock file: exit $rc"; }
  one_line "klb-estralia: Impossibile bloccare la cartella dei dati $d: al posto del file \
.klb-estralia.lock c'è $why." "a $what for the lock file"
done
[ "$(cat "$tmp/nota")" = mia ] || fail "the file a link at the lock's place leads to was changed"

# A data folder that cannot be written (opened to another account, root's
# own here, where the test runs as root): named, exit 1, nothing left there.
ro=$tmp/sola-lettura
mkdir -p "$ro"
mkdir -m 1777 "$tmp/altro-tmp"  # where Qt makes that account's runtime folder
as_other=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$tmp" "$ro"
  command -v setpriv >/dev/null && as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 555 "$ro"
fi
if [ "$(id -u)" -ne 0 ] || [ ${#as_other[@]} -gt 0 ]; then
  rc=$(rc_of "${as_other[@]}" env KLB_ESTRALIA_DATA="$ro" HOME="$tmp/nessuno" \
    TMPDIR="$tmp/altro-tmp" "$exe" --self-check)
  [ "$rc" -eq 1 ] || { cat "$tmp/out" "$tmp/err"; fail "an unwritable data folder: exit $rc"; }
  one_line "klb-estralia: Impossibile scrivere nella cartella dei dati $ro: accesso negato." \
    "an unwritable data folder"
  [ -z "$(ls -A "$ro")" ] || fail "something was left in an unwritable data folder"
fi
chmod 700 "$tmp"

# Folders the user linked into the data folder: one of their own holds a
# save of the program's naming cut short, kept as it is after a start; a
# link to /usr costs the start no more than 100 more folder reads.
printf 'nuovo' >"$tmp/mio.qdf"
mkdir -p "$tmp/mio"
printf 'vecchio' >"$tmp/mio/.nota.qdf.BBBBBB.klbtmp"
printf 'nuovo' >"$tmp/mio/nota.qdf"
printf 'klb-sostituzione 1\nnota.qdf\t.nota.qdf.AAAAAA.klbtmp\t.nota.qdf.BBBBBB.klbtmp\n' \
  >"$tmp/mio/.nota.qdf.klbjrn"
ls -la "$tmp/mio" >"$tmp/mio-before"
ln -s "$tmp/mio" "$data/mio"
rc=$(rc_of "$exe" --self-check)
[ "$rc" -eq 0 ] || { cat "$tmp/out" "$tmp/err"; fail "a linked folder of the user's: exit $rc"; }
ls -la "$tmp/mio" | cmp -s - "$tmp/mio-before" || fail "the start touched a folder of the user's"
[ "$(cat "$tmp/mio/nota.qdf")" = nuovo ] || fail "the start undid a save in the user's folder"
folder_reads() {  # the folders a self-check opens
  start strace -f -qq -e trace=open,openat -o "$tmp/trace" "$exe" --self-check
  grep -c 'O_DIRECTORY' "$tmp/trace"
}
if command -v strace >/dev/null && strace -qq -o /dev/null true 2>/dev/null; then
  without=$(folder_reads)
  ln -s /usr "$data/usr"
  with=$(folder_reads)
  rm "$data/usr"
  echo "self-check: $without folder reads, $with with a link to /usr"
  [ "$with" -le $((without + 100)) ] ||
    fail "a link to /usr: $with folder reads against $without without it"
else
  echo "self-check: strace cannot run here, the folder reads are not counted"
fi
echo "self-check: ok"
