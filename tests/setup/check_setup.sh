#!/usr/bin/env bash
# What ./scripts/setup asks apt for, road by road, on a machine where the
# packages are missing: apt-get, dpkg-query, dpkg, id and cmake are stand-ins
# on the PATH that record what they are asked, so nothing is installed and
# nothing is built. Each road asks for exactly its own list (the program
# alone for no test tool), only the packages missing, with apt's own lists
# shown (no -qq) and nothing asked of apt when all are there or the user is
# not root. Usage: check_setup.sh <checkout>.
set -u
checkout=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "setup: $*"; exit 1; }

# What building the program, making its packages and running it need.
program=(build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-l10n-tools libgl-dev
  libxau-dev libxlsxwriter-dev libfluidsynth-dev file lintian
  qt6-translations-l10n timgm6mb-soundfont fonts-liberation2)
tests=(libgtest-dev libgmock-dev libbenchmark-dev libminizip-dev
  clang libclang-rt-14-dev clang-format desktop-file-utils appstream
  xvfb openbox x11-utils xdotool g++-multilib)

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

# run_setup <uid> <installed names...> -- <environment...>: setup's output in
# $tmp/out, apt-get's calls in $tmp/apt.log.
run_setup() {
  local uid=$1; shift
  : > "$tmp/installed"
  while [ "$1" != -- ]; do echo "$1" >> "$tmp/installed"; shift; done
  shift
  rm -f "$tmp/apt.log"
  env -i PATH="$bin:/usr/bin:/bin" KLB_TEST_DIR="$tmp" KLB_TEST_UID="$uid" "$@" \
    bash "$checkout/scripts/setup" < /dev/null > "$tmp/out" 2>&1
}

# expect_install <what> <names...>: apt was updated, then asked to install
# exactly these names, with nothing that quiets its lists.
expect_install() {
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
  [ "${options[*]}" = "-y --no-install-recommends" ] \
    || fail "$what: apt-get install is given '${options[*]}' in place of '-y --no-install-recommends'"
  local got want
  got=$(printf '%s\n' "${names[@]}" | sort)
  want=$(printf '%s\n' "$@" | sort)
  [ "$got" = "$want" ] || {
    diff <(echo "$want") <(echo "$got")
    fail "$what: apt-get is asked for other packages than its road needs (< wanted, > asked)"
  }
}

run_setup 0 -- KLB_PROGRAM_ONLY=1
expect_install "the program alone" "${program[@]}"
grep -q "^Missing packages: " "$tmp/out" || fail "the program alone: setup does not name what is missing"

run_setup 0 -- KLB_PROGRAM_ONLY=1 KLB_NO_DISPLAY=1
expect_install "the program without a display" "${program[@]}" xvfb xauth

run_setup 0 -- KLB_PROGRAM_ONLY=0
expect_install "the tests" "${program[@]}" "${tests[@]}"

# Only what is missing.
run_setup 0 cmake qt6-base-dev lintian -- KLB_PROGRAM_ONLY=1
expect_install "the program alone, three installed" \
  $(printf '%s\n' "${program[@]}" | grep -vx 'cmake\|qt6-base-dev\|lintian')

# Everything there: apt is not asked, the build goes on.
run_setup 0 "${program[@]}" "${tests[@]}" -- KLB_PROGRAM_ONLY=0
[ ! -f "$tmp/apt.log" ] || fail "apt-get called with every package installed: $(cat "$tmp/apt.log")"
run_setup 0 "${program[@]}" -- KLB_PROGRAM_ONLY=1
[ ! -f "$tmp/apt.log" ] || fail "apt-get called on the program's road with its packages installed"

# Not root: the missing names are said, apt is not asked.
run_setup 1000 -- KLB_PROGRAM_ONLY=1
[ ! -f "$tmp/apt.log" ] || fail "apt-get called by a user who is not root"
grep -q "^Missing packages: .*run this as root" "$tmp/out" || { cat "$tmp/out"; fail "a user is not told what is missing"; }
echo "setup: ok"
