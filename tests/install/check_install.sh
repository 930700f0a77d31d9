#!/usr/bin/env bash
# Installs the built program into a staging folder and starts the installed
# executable (offscreen, on a fresh data folder) with --self-check: it must
# find its defaults, the help pages and a catalogue file in the installed
# share folder, and quit through its shutdown. The desktop entry must
# validate and name an installed icon. Usage: check_install.sh <build dir>.
set -u
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dest=$tmp/dest
fail() { echo "install: $*"; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix /usr > "$tmp/install.log" 2>&1 \
  || { cat "$tmp/install.log"; fail "cmake --install failed"; }

exe=$dest/usr/bin/klb-estralia
share=$dest/usr/share/klb-estralia
[ -x "$exe" ] || fail "no executable in bin"
[ -f "$share/vrel/generic.txt" ] || fail "no defaults in share/klb-estralia"
[ -f "$share/help/index.html" ] || fail "no help pages in share/klb-estralia"
ls "$share"/catalogo/ridotti/*.cna > /dev/null 2>&1 || fail "no catalogue files in share/klb-estralia"

# Started from its installed place: nothing beside it, a data folder never used.
data=$tmp/user-data
out=$(cd "$tmp" && KLB_ESTRALIA_DATA=$data QT_QPA_PLATFORM=offscreen \
      timeout 60 "$exe" --self-check 2>"$tmp/stderr")
rc=$?
echo "$out"
[ $rc -eq 0 ] || { cat "$tmp/stderr"; fail "the installed program's self-check ended with $rc"; }
grep -qx "file distribuiti: $share" <<<"$out" || fail "shipped files not taken from $share"
grep -q "^help: $share/help/index.html$" <<<"$out" || fail "help not taken from $share"
grep -q "^catalogo: .* colonne$" <<<"$out" || fail "no catalogue file read"
[ -f "$data/vrel/generic.txt" ] || fail "defaults not copied into the new data folder"
# The shutdown wrote the settings.
[ -f "$data/vrel/varie.csv" ] || fail "the shutdown wrote no settings"

desktop=$dest/usr/share/applications/klb-estralia.desktop
[ -f "$desktop" ] || fail "no desktop entry"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
else
  fail "desktop-file-validate is missing (package desktop-file-utils, installed by ./scripts/setup)"
fi
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
  png=$dest/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon $icon.png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size px PNG"
done
echo "install: ok"
