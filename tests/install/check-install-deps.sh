#!/usr/bin/env bash
# Runs install-deps against stand-ins for id, dpkg-query, sudo, apt-get and
# tee, and an apt configuration folder of its own (nothing is installed, and
# the machine's /etc/apt is neither read nor written), and checks who runs
# apt-get in each case: root runs it directly, anyone else through sudo, and
# with no sudo the script prints the command to run as root and fails. Then
# which packages each job asks for: its own tools, and none that only
# another job uses; and that the Windows job adds apt's source entries
# where there are none, and only there.
#
#   check-install-deps.sh <install-deps>
set -euo pipefail
script=$1
. "$(dirname "$0")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-ins read the case from STUB_UID, STUB_MISSING (packages that
# dpkg-query reports absent, or "*" for all of them) and log every apt-get
# run with the user and frontend it ran with.
mkdir "$work/bin"
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
[ "$1" = -u ] && echo "$STUB_UID"
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
package=${!#}
if [ "$STUB_MISSING" = "*" ] || [[ " $STUB_MISSING " == *" $package "* ]]; then
  echo "unknown ok not-installed"
else
  echo "install ok installed"
fi
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "uid $STUB_UID, frontend ${DEBIAN_FRONTEND:-none}: apt-get $*" >>"$STUB_LOG"
STUB
# Writes into the check's own apt folder, and notes that it did.
cat >"$work/bin/tee" <<'STUB'
#!/bin/bash
echo "tee $*" >>"$STUB_LOG"
cat >"$1"
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/bash
echo "sudo $*" >>"$STUB_LOG"
STUB_UID=0 exec "$@"
STUB
chmod +x "$work/bin"/*
# The tools the script and the stand-ins call, and nothing else: no real
# sudo or apt-get.
for tool in grep env cat; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
mkdir "$work/nosudo"
for tool in "$work/bin"/*; do
  [ "$(basename "$tool")" = sudo ] || ln -s "$tool" "$work/nosudo/"
done

# apt's configuration as a fresh Debian 12 has it, binary packages only; and
# one where the sources are there already, in the one-line format.
mkdir -p "$work/apt-fresh/sources.list.d" "$work/apt-sources/sources.list.d"
cat >"$work/apt-fresh/sources.list.d/debian.sources" <<'END'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
END
cat >"$work/apt-sources/sources.list" <<'END'
deb http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm main
END
# The folder the next run gets a copy of.
apt=apt-fresh

failures=0
cases=0
# Runs the script on the jobs as uid, with PATH the given folder and the
# given packages missing; sets got to its exit status.
run() {
  local jobs=$1 uid=$2 path=$3 missing=$4
  : >"$work/log"
  rm -rf "$work/apt"
  cp -r "$work/$apt" "$work/apt"
  got=0
  # $jobs unquoted: one argument per job.
  STUB_UID=$uid STUB_MISSING=$missing STUB_LOG=$work/log PATH=$work/$path GRIDMOOR_APT_ETC=$work/apt \
    /bin/bash "$script" $jobs >"$work/out" 2>"$work/err" || got=$?
  cases=$((cases + 1))
}

report() {
  local name=$1
  shift
  if [ $# -gt 0 ]; then
    failures=$((failures + 1))
    printf 'FAIL %s:\n' "$name" >&2
    printf '  %s\n' "$@" >&2
  fi
}

# name | jobs | uid | PATH folder | missing packages | exit status | apt-get log | words on stderr
check() {
  local name=$1 jobs=$2 uid=$3 path=$4 missing=$5 status=$6 log=$7 says=$8
  run "$jobs" "$uid" "$path" "$missing"
  local problems=()
  [ "$got" = "$status" ] || problems+=("exit status $got, expected $status")
  [ "$(cat "$work/log")" = "$log" ] || problems+=("apt-get runs were:"$'\n'"$(cat "$work/log")"$'\n'"expected:"$'\n'"$log")
  [ -z "$says" ] || grep -qF -- "$says" "$work/err" || problems+=("stderr lacks \"$says\": $(cat "$work/err")")
  report "$name" "${problems[@]}"
}

install="apt-get install -y -q --no-install-recommends lintian x11-utils"
check "root installs directly, though sudo is there" test 0 bin "lintian x11-utils" 0 \
  "uid 0, frontend noninteractive: apt-get update -q
uid 0, frontend noninteractive: $install" ""
check "a user installs through sudo" test 1000 bin "lintian x11-utils" 0 \
  "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
uid 0, frontend noninteractive: apt-get update -q
sudo env DEBIAN_FRONTEND=noninteractive $install
uid 0, frontend noninteractive: $install" ""
check "a user without sudo is told the command to run as root" test 1000 nosudo "lintian x11-utils" 1 "" \
  "apt-get update && $install"
check "nothing missing: nothing runs, sudo or not" test 1000 nosudo "" 0 "" ""

# The Windows job needs apt's source entries. Where there are none it adds
# them, then updates, installing or not; where there are, it leaves them.
entry=$work/apt/sources.list.d/gridmoor-deb-src.sources
check "windows, no source entries: root adds them" windows 0 bin "nsis" 0 \
  "tee $entry
uid 0, frontend noninteractive: apt-get update -q
uid 0, frontend noninteractive: apt-get install -y -q --no-install-recommends nsis" ""
grep -qx 'Types: deb-src' "$entry" && grep -qx 'Suites: bookworm' "$entry" ||
  report "the source entries written" "$(cat "$entry" 2>&1)"
check "windows, no source entries, nothing missing: a user adds them through sudo" windows 1000 bin "" 0 \
  "sudo env DEBIAN_FRONTEND=noninteractive tee $entry
tee $entry
sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
uid 0, frontend noninteractive: apt-get update -q" ""
check "windows, no source entries, no sudo: told what to write" windows 1000 nosudo "" 1 "" \
  "cat > $entry <<'END'"
[ ! -e "$entry" ] || report "no sudo, yet the source entries were written" "$(cat "$entry")"
apt=apt-sources
check "windows, source entries there: nothing to do" windows 1000 nosudo "" 0 "" ""
apt=apt-fresh
check "the other jobs never add source entries, nor need them" "build test" 0 bin "" 0 "" ""
[ ! -e "$entry" ] || report "the build and test jobs wrote source entries" "$(cat "$entry")"

# With every package missing, root installs what the jobs need: each asks
# for its own tools and for none that only another job uses.
# jobs | asked for | never asked for
asks() {
  local jobs=$1 wanted=$2 unwanted=$3
  run "$jobs" 0 bin "*"
  local asked problems=() p
  asked=" $(sed -n 's/.*apt-get install -y -q --no-install-recommends //p' "$work/log") "
  [ "$got" = 0 ] || problems+=("exit status $got: $(cat "$work/err")")
  for p in $wanted; do
    [[ $asked == *" $p "* ]] || problems+=("does not ask for $p")
  done
  for p in $unwanted; do
    [[ $asked != *" $p "* ]] || problems+=("asks for $p")
  done
  [ ${#problems[@]} -eq 0 ] || problems+=("(it asks for:$asked)")
  report "install-deps $jobs" "${problems[@]}"
}
asks build "build-essential cmake libwxgtk3.2-dev fonts-dejavu-core fonts-dejavu-extra" \
  "libgtest-dev googletest libbenchmark-dev xvfb xdotool openbox lintian dpkg-dev clang-format clang-tidy"
asks test "libgtest-dev xvfb xauth openbox xsettingsd xdotool x11-apps lintian x11-utils" \
  "libwxgtk3.2-dev libbenchmark-dev linux-perf clang-tidy"
asks bench "libbenchmark-dev libxdamage-dev xvfb python3 linux-perf" "libgtest-dev xdotool lintian clang-tidy"
asks lint "clang-format clang-tidy" "libwxgtk3.2-dev libgtest-dev xvfb"
asks package "dpkg-dev file" "libgtest-dev lintian xvfb clang-tidy"
asks "build lint" "libwxgtk3.2-dev clang-tidy" "libgtest-dev"
asks windows "mingw-w64 g++-mingw-w64-x86-64-posix cmake googletest wine wine64 nsis zip dpkg-dev xvfb xdotool python3" \
  "libwxgtk3.2-dev libgtest-dev openbox lintian clang-tidy"

# A job the script does not know installs nothing and names the jobs.
run "build tests" 0 bin "*"
problems=()
[ "$got" = 2 ] || problems+=("exit status $got, expected 2")
[ ! -s "$work/log" ] || problems+=("apt-get ran: $(cat "$work/log")")
grep -qF "no job 'tests' (jobs: build test" "$work/err" || problems+=("stderr: $(cat "$work/err")")
report "an unknown job" "${problems[@]}"

[ $failures -eq 0 ] || fail "$failures of $cases cases failed"
echo "$cases cases passed"
