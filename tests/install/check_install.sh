#!/usr/bin/env bash
# Installs the built program into a staging folder and starts the installed
# executable (without a display, on a fresh data folder) with --self-check:
# it must choose the offscreen platform by itself, find its defaults, the help
# pages, a catalogue file, Qt's Italian translations and its own, keep its
# settings in the data folder and quit through its shutdown. The desktop entry
# and the AppStream data must validate and name installed files; the copyright
# files, changelogs, manual page, user's guide (ending with what the version
# does not have) and icons must be there, and no shipped file may be dated
# before 1980. The executable carries Debian's
# hardening when the build asks for it. Usage: check_install.sh <build dir>.
set -u
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# What the installed program leaves in the temporary folder (Qt's and the
# sound server's stand-ins for a runtime folder) goes with the test's own.
export TMPDIR=$tmp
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
[ -f "$share/traduzioni/klb-estralia_it.qm" ] || fail "no translation in share/klb-estralia"

# Unpacked files keep no date from before the packages were made.
old=$(find "$dest" ! -newermt 1980-01-02 -print -quit)
[ -z "$old" ] || fail "$old is dated $(date -r "$old" +%F), before 1980"

# Debian's hardening (KLB_HARDENING): relocations read-only and bound at
# start-up, the stack protector, and fortified calls but in a Debug build.
cache=$build/CMakeCache.txt
if grep -qx "KLB_HARDENING:BOOL=ON" "$cache"; then
  command -v readelf > /dev/null || fail "readelf is missing (package binutils)"
  readelf -d "$exe" | grep -q "BIND_NOW" || fail "the executable is not linked with -z now"
  readelf -lW "$exe" | grep -q "GNU_RELRO" || fail "the executable is not linked with -z relro"
  syms=$(readelf --dyn-syms -W "$exe")
  grep -q " __stack_chk_fail" <<<"$syms" || fail "the executable has no stack protector"
  if ! grep -qx "CMAKE_BUILD_TYPE:STRING=Debug" "$cache"; then
    grep -q " __[a-z]*_chk" <<<"$syms" || fail "the executable has no fortified calls"
  fi
fi

# Started from its installed place: nothing beside it, a data folder never
# used, no display and no platform chosen, a home of its own.
data=$tmp/user-data
home=$tmp/home
mkdir -p "$home"
out=$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME \
      HOME="$home" KLB_ESTRALIA_DATA="$data" timeout 60 "$exe" --self-check 2>"$tmp/stderr")
rc=$?
echo "$out"
[ $rc -eq 0 ] || { cat "$tmp/stderr"; fail "the installed program's self-check ended with $rc"; }
grep -q "^schermo: nessun display, uso la piattaforma offscreen$" <<<"$out" \
  || fail "without a display the self-check did not say it runs offscreen"
grep -qx "file distribuiti: $share" <<<"$out" || fail "shipped files not taken from $share"
grep -q "^help: $share/help/index.html$" <<<"$out" || fail "help not taken from $share"
grep -q "^catalogo: .* colonne$" <<<"$out" || fail "no catalogue file read"
grep -q "^traduzioni di Qt: .*/qt_it\.qm$" <<<"$out" \
  || fail "Qt's Italian translations not installed (package qt6-translations-l10n)"
grep -qx "traduzione del programma: $share/traduzioni/klb-estralia_it.qm" <<<"$out" \
  || fail "the program's translation not taken from $share/traduzioni"
[ ! -e "$data/traduzioni" ] || fail "the translation was copied into the data folder"
[ -f "$data/vrel/generic.txt" ] || fail "defaults not copied into the new data folder"
[ ! -e "$data/help" ] || fail "the help pages were copied into the data folder"
# The shutdown wrote the settings, all of them in the data folder; the
# program's own settings file, which only a change writes, nowhere at all.
[ -f "$data/vrel/varie.csv" ] || fail "the shutdown wrote no settings"
[ ! -e "$data/klb-estralia.conf" ] || fail "a self-check wrote the program's settings"
[ ! -e "$home/.config/KLB-Estralia" ] || fail "settings written to $home/.config/KLB-Estralia"

# The version the program gives is the changelog's newest and the manual's.
version=$(env -u DISPLAY "$exe" --version | sed -n 's/^klb-estralia //p')
[ -n "$version" ] || fail "--version gives no version"
for pkg in klb-estralia klb-estralia-data; do
  doc=$dest/usr/share/doc/$pkg
  head -n 1 "$doc/copyright" 2>/dev/null \
    | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    || fail "no machine-readable copyright file in $doc"
  grep -q "^License: GPL-3+$" "$doc/copyright" || fail "$doc/copyright does not name GPL-3+"
  zcat "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^klb-estralia ($version) " \
    || fail "$doc/changelog.gz does not begin with version $version"
done
# The user's guide is the README's user part, without the developers' part.
guide=$dest/usr/share/doc/klb-estralia/README.gz
[ -f "$guide" ] || fail "no user's guide in usr/share/doc/klb-estralia"
zcat "$guide" | grep -q "^## Quick start" || fail "the user's guide lacks its quick start"
! zcat "$guide" | grep -q "^## \(Building and testing it\|Architecture\|Conventions\)" \
  || fail "the user's guide holds the developers' part"
# It ends with what this version does not have, that section's text included.
last=$(zcat "$guide" | grep "^## " | tail -n 1)
[ "$last" = "## What it does not have yet" ] \
  || fail "the user's guide ends with \"$last\", not with \"What it does not have yet\""
zcat "$guide" | sed -n '/^## What it does not have yet$/,$p' | sed 1d | grep -q '[[:alpha:]]' \
  || fail "the user's guide's \"What it does not have yet\" is empty"
# It names the installed files, not those of the source or build tree.
! zcat "$guide" | grep -q '`data/\|`LICENSE`' || fail "the user's guide names a file of the source tree"
for p in $(zcat "$guide" | grep -o '/usr/share/klb-estralia[A-Za-z0-9_/.-]*' | sort -u); do
  [ -e "$dest$p" ] || fail "the user's guide names $p, which is not installed"
done
man=$dest/usr/share/man/man1/klb-estralia.1.gz
[ -f "$man" ] || fail "no manual page"
zcat "$man" | grep -q "^\.TH KLB-ESTRALIA 1 .*KLB-Estralia $version" \
  || fail "the manual page is not of version $version"
if command -v man > /dev/null; then
  page=$(MANWIDTH=80 man --warnings -l "$man" 2>"$tmp/man.err")
  [ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fail "the manual page has errors"; }
  for word in --self-check --version --help KLB_ESTRALIA_DATA XDG_DATA_HOME klb-estralia.conf; do
    grep -q -- "$word" <<<"$page" || fail "the manual page does not mention $word"
  done
fi

desktop=$dest/usr/share/applications/klb-estralia.desktop
[ -f "$desktop" ] || fail "no desktop entry"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
else
  fail "desktop-file-validate is missing (package desktop-file-utils, installed by ./scripts/setup)"
fi
grep -qx "TryExec=klb-estralia" "$desktop" || fail "the desktop entry has no TryExec"
grep -q "^Categories=\(.*;\)\?Qt;" "$desktop" || fail "the desktop entry's categories lack Qt"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
  png=$dest/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon $icon.png"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size px PNG"
done
svg=$dest/usr/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no scalable icon $icon.svg"
file "$svg" | grep -q "SVG Scalable Vector Graphics image" || fail "$svg is not an SVG image"
grep -q "<circle" "$svg" || fail "$svg holds no drawing"

# Software centres find the program by its AppStream data.
metainfo=$(ls "$dest"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "not one AppStream file in share/metainfo"
grep -q "<launchable type=\"desktop-id\">klb-estralia.desktop</launchable>" "$metainfo" \
  || fail "the AppStream data does not name the desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream data lacks release $version"
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "the AppStream data does not validate"
else
  fail "appstreamcli is missing (package appstream, installed by ./scripts/setup)"
fi
echo "install: ok"
