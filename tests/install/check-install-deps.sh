#!/usr/bin/env bash
# Runs install-deps against stand-ins for id, dpkg-query, sudo and apt-get
# (nothing is installed) and checks who runs apt-get in each case: root runs
# it directly, anyone else through sudo, and with no sudo the script prints
# the command to run as root and fails.
#
#   check-install-deps.sh <install-deps>
set -euo pipefail
script=$1
. "$(dirname "$0")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-ins read the case from STUB_UID, STUB_MISSING (packages that
# dpkg-query reports absent) and log every apt-get run with the user and
# frontend it ran with.
mkdir "$work/bin"
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
[ "$1" = -u ] && echo "$STUB_UID"
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
package=${!#}
if [[ " $STUB_MISSING " == *" $package "* ]]; then
  echo "unknown ok not-installed"
else
  echo "install ok installed"
fi
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "uid $STUB_UID, frontend ${DEBIAN_FRONTEND:-none}: apt-get $*" >>"$STUB_LOG"
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/bash
echo "sudo $*" >>"$STUB_LOG"
STUB_UID=0 exec "$@"
STUB
chmod +x "$work/bin"/*
# The script's other tools, and nothing else: no real sudo or apt-get.
for tool in grep env; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
mkdir "$work/nosudo"
for tool in "$work/bin"/*; do
  [ "$(basename "$tool")" = sudo ] || ln -s "$tool" "$work/nosudo/"
done

failures=0
# name | uid | PATH folder | missing packages | exit status | apt-get log | words on stderr
check() {
  local name=$1 uid=$2 path=$3 missing=$4 status=$5 log=$6 says=$7
  : >"$work/log"
  local got=0
  STUB_UID=$uid STUB_MISSING=$missing STUB_LOG=$work/log PATH=$work/$path \
    /bin/bash "$script" >"$work/out" 2>"$work/err" || got=$?
  local problems=()
  [ "$got" = "$status" ] || problems+=("exit status $got, expected $status")
  [ "$(cat "$work/log")" = "$log" ] || problems+=("apt-get runs were:"$'\n'"$(cat "$work/log")"$'\n'"expected:"$'\n'"$log")
  [ -z "$says" ] || grep -qF -- "$says" "$work/err" || problems+=("stderr lacks \"$says\": $(cat "$work/err")")
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    printf 'FAIL %s:\n' "$name" >&2
    printf '  %s\n' "${problems[@]}" >&2
  fi
}

install="apt-get install -y -q --no-install-recommends lintian x11-utils"
check "root installs directly, though sudo is there" 0 bin "lintian x11-utils" 0 \
  "uid 0, frontend noninteractive: apt-get update -q
uid 0, frontend noninteractive: $install" ""
check "a user installs through sudo" 1000 bin "lintian x11-utils" 0 \
  "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
uid 0, frontend noninteractive: apt-get update -q
sudo env DEBIAN_FRONTEND=noninteractive $install
uid 0, frontend noninteractive: $install" ""
check "a user without sudo is told the command to run as root" 1000 nosudo "lintian x11-utils" 1 "" \
  "apt-get update && $install"
check "nothing missing: nothing runs, sudo or not" 1000 nosudo "" 0 "" ""

[ $failures -eq 0 ] || fail "$failures of 4 cases failed"
echo "4 cases passed"
