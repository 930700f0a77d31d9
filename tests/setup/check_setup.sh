#!/usr/bin/env bash
# What ./scripts/setup asks apt for, road by road, on a machine where the
# packages are missing: apt-get, dpkg-query, dpkg, id and cmake are stand-ins
# on the PATH that record what they are asked, so nothing is installed and
# nothing is built. Each road must ask for exactly the packages it needs, as
# the table below states them once, each with what needs it (the program's
# road holding no test tool): a package setup adds, or one it drops, fails.
# Only the packages missing are asked for, with apt's own lists shown (no
# -qq), -y only where no terminal can answer: apt-get reads its answers on
# its standard input, so that input decides, tried as a terminal with the
# output going elsewhere and the other way round (through script or a pty of
# python3). Nothing is asked of apt when all are there or the user is not
# root.
# Usage: check_setup.sh <checkout>.
set -u
checkout=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "setup: $*"; exit 1; }

bin=$tmp/bin
mkdir -p "$bin"
# dpkg-query says installed only for the names in $tmp/installed.
cat > "$bin/dpkg-query" <<'EOF'
#!/bin/sh
for last; do :; done
grep -qx -- "$last" "$KLB_TEST_DIR/installed" && printf 'install ok installed'
exit 0
EOF
cat > "$bin/dpkg" <<'EOF'
#!/bin/sh
[ "$1" = --print-architecture ] && echo amd64
EOF
cat > "$bin/id" <<'EOF'
#!/bin/sh
echo "$KLB_TEST_UID"
EOF
# apt-get records each call; an install stops setup there.
cat > "$bin/apt-get" <<'EOF'
#!/bin/sh
echo "$*" >> "$KLB_TEST_DIR/apt.log"
[ "$1" = install ] && exit 3
exit 0
EOF
cat > "$bin/cmake" <<'EOF'
#!/bin/sh
exit 0
EOF
chmod +x "$bin"/*

# run_setup [--terminal | --input-terminal | --output-terminal] <uid>
# <installed names...> -- <environment...>: setup's output in $tmp/out,
# apt-get's calls in $tmp/apt.log. Its standard input /dev/null and its
# output a file; --terminal both a terminal (a pty); --input-terminal its
# input one, its output a file (setup piped into a log at a terminal);
# --output-terminal its output one, its input /dev/null (no one to answer).
run_setup() {
  local terminal=none
  case $1 in --terminal | --input-terminal | --output-terminal) terminal=${1#--}; shift ;; esac
  local uid=$1; shift
  : > "$tmp/installed"
  while [ "$1" != -- ]; do echo "$1" >> "$tmp/installed"; shift; done
  shift
  rm -f "$tmp/apt.log" "$tmp/out"
  local -a run=(env -i PATH="$bin:/usr/bin:/bin" KLB_TEST_DIR="$tmp" KLB_TEST_UID="$uid" "$@"
    bash "$checkout/scripts/setup")
  if [ $terminal = none ]; then
    "${run[@]}" < /dev/null > "$tmp/out" 2>&1
    return
  fi
  local line
  line=$(printf '%q ' "${run[@]}")
  case $terminal in
    input-terminal) line+=" > $(printf '%q' "$tmp/out") 2>&1" ;;
    output-terminal) line+=" < /dev/null" ;;
  esac
  if command -v script > /dev/null; then
    SHELL=/bin/bash timeout 60 script -qec "$line" /dev/null < /dev/null > "$tmp/pty" 2>&1
  else
    timeout 60 python3 -c 'import pty, sys; pty.spawn(sys.argv[1:])' bash -c "$line" \
      < /dev/null > "$tmp/pty" 2>&1
  fi
  [ $terminal = input-terminal ] || mv "$tmp/pty" "$tmp/out"
}

# packages <environment...>: the packages setup names for the road chosen.
packages() {
  env -i PATH="$bin:/usr/bin:/bin" "$@" bash "$checkout/scripts/setup" --packages \
    || fail "setup --packages failed ($*)"
}

# expect_install [--terminal] <what> <names...>: apt was updated, then asked
# to install exactly these names, with nothing that quiets its lists, and -y
# (go on without asking) only where it cannot ask: not at a terminal.
expect_install() {
  local want_options="-y --no-install-recommends"
  [ "$1" = --terminal ] && { want_options="--no-install-recommends"; shift; }
  local what=$1; shift
  [ -f "$tmp/apt.log" ] || { cat "$tmp/out"; fail "$what: apt-get was not called"; }
  [ "$(sed -n 1p "$tmp/apt.log")" = "update -qq" ] || fail "$what: no apt-get update first"
  local install
  install=$(sed -n 2p "$tmp/apt.log")
  [ "${install%% *}" = install ] || fail "$what: the second call is not an install: $install"
  local -a words
  read -r -a words <<<"$install"
  local -a options=() names=()
  for w in "${words[@]:1}"; do
    case $w in -*) options+=("$w") ;; *) names+=("$w") ;; esac
  done
  [ "${options[*]}" = "$want_options" ] \
    || fail "$what: apt-get install is given '${options[*]}' in place of '$want_options'"
  same_names "$what" "apt-get is asked for" "${names[@]}" -- "$@"
}

# same_names <what> <who> <names...> -- <needed...>: the names are the
# packages needed, in any order.
same_names() {
  local what=$1 who=$2
  shift 2
  local -a names=()
  while [ "$1" != -- ]; do names+=("$1"); shift; done
  shift
  local got want
  got=$(printf '%s\n' "${names[@]}" | sort)
  want=$(printf '%s\n' "$@" | sort)
  [ "$got" = "$want" ] || {
    diff <(echo "$want") <(echo "$got")
    fail "$what: $who other packages than the road needs (< needed, > named)"
  }
}

# Every package a road needs, once, with the road that needs it and why:
# "program" is every road's (the build of the program, its packages' making
# and what it reads as it runs), "display" the program's without a display,
# "tests" the tests' road, "amd64" the tests' road on amd64 (dpkg says amd64
# here). No other package may be asked for on any road.
needs=$(cat <<'EOF'
program  build-essential        the compiler and make
program  cmake                  the build
program  ninja-build            the build
program  ccache                 the build, its cache shared by clones
program  pkg-config             finding Xau, xcb, libxlsxwriter and FluidSynth
program  lld                    the linker the build takes where installed
program  qt6-base-dev           Qt Widgets
program  qt6-base-dev-tools     moc, rcc and uic
program  qt6-multimedia-dev     the sounds
program  qt6-svg-dev            the icons
program  qt6-l10n-tools         lrelease, the program's translation
program  libgl-dev              the OpenGL headers Qt Gui includes
program  libxau-dev             the display's cookie file (CMake: xau)
program  libxcb1-dev            the display's probe, the moves on the X server, the lossy window manager of gui_frame_openbox (CMake: xcb)
program  libxlsxwriter-dev      the workbooks
program  libfluidsynth-dev      the MIDI player
program  file                   CPack's search for what dpkg-shlibdeps reads
program  lintian                the check of the packages made
program  qt6-translations-l10n  Qt's Italian texts, read as it runs
program  timgm6mb-soundfont     the sound font, read as it runs
program  fonts-liberation2      the listings' fonts, read as it runs
display  xvfb                   the virtual X server ./scripts/run starts it on
display  xauth                  xvfb-run's cookie for that server
tests    libgtest-dev           GoogleTest
tests    libgmock-dev           GoogleMock
tests    libbenchmark-dev       the benchmarks
tests    libminizip-dev         the workbooks read back
tests    clang                  the fuzz targets
tests    libclang-rt-14-dev     the fuzz targets' sanitizers
tests    clang-format           the formatting check
tests    desktop-file-utils     the install check of the desktop entry
tests    appstream              the install check of the AppStream data
tests    xvfb                   the X servers of gui_frame_openbox and the self-check
tests    xauth                  the self-check's cookie for its X server
tests    openbox                the window manager of gui_frame_openbox
tests    x11-utils              xprop, the frames there
tests    xdotool                a user's move there
tests    libxrandr-dev          its two monitors (CMake: xrandr)
amd64    g++-multilib           the 32-bit build of the core
EOF
)
# road <kinds...>: the packages of those kinds, one a line, in order.
road() {
  local kinds=" $* "
  while read -r kind name _; do
    [ -n "$kind" ] && [[ $kinds == *" $kind "* ]] && echo "$name"
  done <<<"$needs" | awk '!seen[$0]++'
}
mapfile -t program < <(road program)
mapfile -t no_display < <(road program display)
mapfile -t everything < <(road program tests amd64)

# What setup --packages prints for a road is that road's list.
named="setup --packages names"
mapfile -t listed < <(packages KLB_PROGRAM_ONLY=1)
same_names "the program alone" "$named" "${listed[@]}" -- "${program[@]}"
mapfile -t listed < <(packages KLB_PROGRAM_ONLY=1 KLB_NO_DISPLAY=1)
same_names "the program without a display" "$named" "${listed[@]}" -- "${no_display[@]}"
mapfile -t listed < <(packages KLB_PROGRAM_ONLY=0)
same_names "the tests" "$named" "${listed[@]}" -- "${everything[@]}"

run_setup 0 -- KLB_PROGRAM_ONLY=1
expect_install "the program alone" "${program[@]}"
grep -q "^Missing packages: " "$tmp/out" || fail "the program alone: setup does not name what is missing"

run_setup 0 -- KLB_PROGRAM_ONLY=1 KLB_NO_DISPLAY=1
expect_install "the program without a display" "${no_display[@]}"

run_setup 0 -- KLB_PROGRAM_ONLY=0
expect_install "the tests" "${everything[@]}"

# At a terminal apt-get asks before it acts: no -y, on either road, also
# with the output going to a file; with the output alone at a terminal no
# one can answer, and -y goes on.
run_setup --terminal 0 -- KLB_PROGRAM_ONLY=1
expect_install --terminal "the program alone at a terminal" "${program[@]}"
run_setup --terminal 0 -- KLB_PROGRAM_ONLY=0
expect_install --terminal "the tests at a terminal" "${everything[@]}"
run_setup --input-terminal 0 -- KLB_PROGRAM_ONLY=1
expect_install --terminal "the program alone, answers at a terminal, output to a file" \
  "${program[@]}"
run_setup --output-terminal 0 -- KLB_PROGRAM_ONLY=1
expect_install "the program alone, output at a terminal, no answers" "${program[@]}"

# Only what is missing.
run_setup 0 cmake qt6-base-dev lintian -- KLB_PROGRAM_ONLY=1
expect_install "the program alone, three installed" \
  $(printf '%s\n' "${program[@]}" | grep -vx 'cmake\|qt6-base-dev\|lintian')

# Everything there: apt is not asked, the build goes on.
run_setup 0 "${everything[@]}" -- KLB_PROGRAM_ONLY=0
[ ! -f "$tmp/apt.log" ] || fail "apt-get called with every package installed: $(cat "$tmp/apt.log")"
run_setup 0 "${program[@]}" -- KLB_PROGRAM_ONLY=1
[ ! -f "$tmp/apt.log" ] || fail "apt-get called on the program's road with its packages installed"

# Not root: the missing names are said, apt is not asked.
run_setup 1000 -- KLB_PROGRAM_ONLY=1
[ ! -f "$tmp/apt.log" ] || fail "apt-get called by a user who is not root"
grep -q "^Missing packages: .*run this as root" "$tmp/out" || { cat "$tmp/out"; fail "a user is not told what is missing"; }
echo "setup: ok"
