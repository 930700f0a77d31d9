#!/usr/bin/env bash
# What ./scripts/setup asks apt for, road by road, on a machine where the
# packages are missing: apt-get, dpkg-query, dpkg, id and cmake are stand-ins
# on the PATH that record what they are asked, so nothing is installed and
# nothing is built. Each road asks for exactly the list setup --packages
# prints for it (the program's holding no test tool), only the packages
# missing, with apt's own lists shown (no -qq), -y only where no terminal can
# answer (tried at a terminal too, through script or a pty of python3), and
# nothing asked of apt when all are there or the user is not root.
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

# run_setup [--terminal] <uid> <installed names...> -- <environment...>:
# setup's output in $tmp/out, apt-get's calls in $tmp/apt.log; its standard
# input /dev/null, or with --terminal a terminal (a pty).
run_setup() {
  local terminal=0
  [ "$1" = --terminal ] && { terminal=1; shift; }
  local uid=$1; shift
  : > "$tmp/installed"
  while [ "$1" != -- ]; do echo "$1" >> "$tmp/installed"; shift; done
  shift
  rm -f "$tmp/apt.log"
  local -a run=(env -i PATH="$bin:/usr/bin:/bin" KLB_TEST_DIR="$tmp" KLB_TEST_UID="$uid" "$@"
    bash "$checkout/scripts/setup")
  if [ $terminal = 0 ]; then
    "${run[@]}" < /dev/null > "$tmp/out" 2>&1
  elif command -v script > /dev/null; then
    timeout 60 script -qec "$(printf '%q ' "${run[@]}")" /dev/null < /dev/null > "$tmp/out" 2>&1
  else
    timeout 60 python3 -c 'import pty, sys; pty.spawn(sys.argv[1:])' "${run[@]}" < /dev/null > "$tmp/out" 2>&1
  fi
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
  local got want
  got=$(printf '%s\n' "${names[@]}" | sort)
  want=$(printf '%s\n' "$@" | sort)
  [ "$got" = "$want" ] || {
    diff <(echo "$want") <(echo "$got")
    fail "$what: apt-get is asked for other packages than its road needs (< wanted, > asked)"
  }
}

mapfile -t program < <(packages KLB_PROGRAM_ONLY=1)
mapfile -t no_display < <(packages KLB_PROGRAM_ONLY=1 KLB_NO_DISPLAY=1)
mapfile -t everything < <(packages KLB_PROGRAM_ONLY=0)
[ ${#program[@]} -gt 0 ] || fail "setup --packages names nothing for the program"
# The program's road holds no test tool; the roads above it hold all of it,
# the one without a display its X server, the tests' road GoogleTest.
only() { printf '%s\n' "$@" | sort -u; }
for p in libgtest-dev libbenchmark-dev clang-format xvfb; do
  printf '%s\n' "${program[@]}" | grep -qx -- "$p" && fail "the program's road asks for $p"
done
[ -z "$(comm -23 <(only "${program[@]}") <(only "${no_display[@]}"))" ] \
  || fail "the road without a display lacks some of the program's packages"
printf '%s\n' "${no_display[@]}" | grep -qx xvfb || fail "the road without a display has no X server"
[ -z "$(comm -23 <(only "${program[@]}") <(only "${everything[@]}"))" ] \
  || fail "the tests' road lacks some of the program's packages"
printf '%s\n' "${everything[@]}" | grep -qx libgtest-dev || fail "the tests' road has no GoogleTest"

run_setup 0 -- KLB_PROGRAM_ONLY=1
expect_install "the program alone" "${program[@]}"
grep -q "^Missing packages: " "$tmp/out" || fail "the program alone: setup does not name what is missing"

run_setup 0 -- KLB_PROGRAM_ONLY=1 KLB_NO_DISPLAY=1
expect_install "the program without a display" "${no_display[@]}"

run_setup 0 -- KLB_PROGRAM_ONLY=0
expect_install "the tests" "${everything[@]}"

# At a terminal apt-get asks before it acts: no -y, on either road.
run_setup --terminal 0 -- KLB_PROGRAM_ONLY=1
expect_install --terminal "the program alone at a terminal" "${program[@]}"
run_setup --terminal 0 -- KLB_PROGRAM_ONLY=0
expect_install --terminal "the tests at a terminal" "${everything[@]}"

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
