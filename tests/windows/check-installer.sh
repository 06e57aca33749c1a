#!/usr/bin/env bash
# Checks Gridmoor's Windows setup under Wine (64-bit), in a Wine prefix of
# its own that it removes on exit:
#
#   tests/windows/check-installer.sh SETUP.exe VERSION [EXE_NAME]
#
# VERSION is the one the build gave the setup; EXE_NAME is the program's file
# name in the install folder (gridmoor.exe). For each mode, current user (the
# default, then /CurrentUser over it, as a reinstall) and all users
# (/AllUsers), it runs the setup silently (/S) and checks the install as every
# Windows test does (setup_checks.py: the folder and its files, the
# Start-menu shortcut, and the Uninstall registry entry in the mode's hive
# and not in the other); then it
# runs the entry's QuietUninstallString and checks that drive C:, HKCU's
# Software and HKLM's Software\Microsoft\Windows are back as they were
# (leaving out only the temporary folders, where NSIS's uninstaller runs a
# copy of itself, and Wine's volatile keys). Then both at once: uninstalling
# the all-users one must leave the current user's exactly as it was.
# Fails with a message on the first thing that is not so. Takes about a
# minute.
#
# Needs wine (Debian's wine and wine64); no display: Wine runs without one,
# and with its desktop integration off, so nothing is written outside the
# prefix (HOME and the XDG folders point into it too).
set -euo pipefail

me=check-installer
usage() {
  echo "usage: $0 SETUP.exe VERSION [EXE_NAME]" >&2
  exit 2
}
if [ $# -lt 2 ] || [ $# -gt 3 ]; then usage; fi
setup=$1
version=$2
exe=${3:-gridmoor.exe}
checks_py=$(dirname "$(realpath "$0")")/setup_checks.py
[ -f "$setup" ] || { echo "$me: no setup at $setup" >&2; exit 2; }
setup=$(realpath "$setup")
for tool in wine wineboot wineserver winepath timeout python3; do
  command -v "$tool" >/dev/null || { echo "$me: $tool is missing (scripts/install-deps windows installs Wine)" >&2; exit 2; }
done

product=Gridmoor
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridmoor'
# Generous: a first Wine start in a new prefix takes 8 to 15 s on its own.
deadline=120

here=$(dirname "$(realpath "$0")")
root=$(mktemp -d "${TMPDIR:-/tmp}/gridmoor-wine.XXXXXX")
# The prefix, and HOME and the XDG folders in it, as every Wine run of ours
# (wine_prefix.py): no menu entries or icons in the host's desktop
# (winemenubuilder would mirror the Start-menu shortcut there).
environment=$(python3 "$here/wine_prefix.py" environment "$root") || { rm -rf "$root"; exit 2; }
eval "$environment"
# Wine's server keeps its socket folder in TMPDIR.
export TMPDIR=$root/tmp
unset DISPLAY
mkdir -p "$TMPDIR"

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$root"
}
trap cleanup EXIT

checks=0
fail() {
  echo "$me: FAILED: $*" >&2
  exit 1
}
pass() {
  checks=$((checks + 1))
  echo "$me: ok: $*"
}

# A Windows path as seen from here.
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
# A Windows environment variable, as a 64-bit program sees it.
win_env() { wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }

# The uninstall entry in a hive, as `reg query` lists it; fails when there is none.
reg_entry() { wine reg query "$1\\$uninstall_key" 2>/dev/null | tr -d '\r'; }
# value NAME: one value from an entry listed into $entry, empty when missing.
value() { sed -n "s/^ *$1 \{4\}REG_[A-Z_]* \{4\}//p" <<<"$entry"; }

# Every file and folder on drive C: but the temporary folders, then the keys
# a setup may write: all of HKCU\Software but Wine's volatile parameters, and
# HKLM\Software\Microsoft\Windows (the whole of HKLM\Software takes Wine
# 10 s to export, mostly its Classes).
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o \
    -path './users/*/AppData/Local/Temp' -prune -o -print | LC_ALL=C sort)
  local key file
  for key in 'HKCU\Software' 'HKLM\Software\Microsoft\Windows'; do
    file=$root/export.reg
    rm -f "$file"
    wine reg export "$key" "$(winepath -w "$file" | tr -d '\r')" /y >/dev/null 2>&1 || fail "cannot export $key"
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
      awk '/^\[/ { skip = index($0, "[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters") == 1 }
           !skip'
  done
}

echo "$me: making a Wine prefix in $WINEPREFIX"
timeout $deadline python3 "$here/wine_prefix.py" make >/dev/null || fail "could not make the Wine prefix"
# One server for the rest of the run (until cleanup's -k), once the set-up's
# has gone: each wine command then starts faster.
wineserver -w
wineserver -p || fail "cannot start a persistent wineserver"

localappdata=$(win_env LOCALAPPDATA)
appdata=$(win_env APPDATA)
programdata=$(win_env ProgramData)
programfiles=$(win_env ProgramW6432)
if [ -z "$localappdata" ] || [ -z "$appdata" ] || [ -z "$programdata" ] || [ -z "$programfiles" ]; then
  fail "cannot read the prefix's folders"
fi

# use MODE: the places of a mode, current or all: dir (as Windows names it),
# udir (as seen from here), menu (the Start menu's folder) and hive.
use() {
  mode=$1
  if [ "$mode" = current ]; then
    hive=HKCU dir="$localappdata\\Programs\\$product"
    menu="$appdata\\Microsoft\\Windows\\Start Menu\\Programs"
  else
    hive=HKLM dir="$programfiles\\$product"
    menu="$programdata\\Microsoft\\Windows\\Start Menu\\Programs"
  fi
  udir=$(unix_path "$dir")
}

# run_setup OPTION...: the setup, silently, with these options after /S.
run_setup() {
  timeout $deadline wine "$setup" /S "$@" >/dev/null 2>&1 ||
    fail "the setup (/S $*) failed or did not end within $deadline s"
  pass "the setup ran: /S $*"
}

# check_installed [alone]: the mode's installation is complete; with
# "alone", the other mode has no entry.
check_installed() {
  local alone=()
  [ "${1:-}" = alone ] && alone=(--alone)
  python3 "$checks_py" --folder "$dir" --menu "$menu" --hive "$hive" --version "$version" --exe "$exe" \
    "${alone[@]}" || fail "$mode: the install is not as the setup makes it"
  pass "$mode: installed in $dir"
}

# uninstall SNAPSHOT: runs the mode's QuietUninstallString, as Apps &
# features would, and waits until all is as in SNAPSHOT.
uninstall() {
  local quiet uninstaller start
  entry=$(reg_entry "$hive") || fail "$mode: no key $hive\\$uninstall_key"
  quiet=$(value QuietUninstallString)
  uninstaller=$(sed -n 's/^"\(.*\)" \/S$/\1/p' <<<"$quiet")
  [ -n "$uninstaller" ] || fail "$mode: QuietUninstallString '$quiet' is not \"PROGRAM\" /S"
  start=$SECONDS
  timeout $deadline wine "$uninstaller" /S >/dev/null 2>&1 || fail "$mode: $quiet failed"
  # The uninstaller runs on from a copy in the temporary folder and ends
  # later: wait for the folder to go, then for everything to be as before.
  while [ -e "$udir" ] && ((SECONDS - start < deadline)); do
    sleep 1
  done
  [ ! -e "$udir" ] || fail "$mode: $dir still there $deadline s after $quiet"
  while :; do
    snapshot >"$root/now.txt"
    cmp -s "$1" "$root/now.txt" && break
    if ((SECONDS - start >= deadline)); then
      echo "$me: what the uninstall left changed (< before, > after):" >&2
      diff "$1" "$root/now.txt" | head -40 >&2 || true
      fail "$mode: $quiet did not put everything back within $deadline s"
    fi
    sleep 1
  done
  pass "$mode: $quiet removed everything, and nothing else"
}

snapshot >"$root/clean.txt"

use current
run_setup
run_setup /CurrentUser
check_installed alone
uninstall "$root/clean.txt"

use all
run_setup /AllUsers
check_installed alone
uninstall "$root/clean.txt"

# Both at once, as an administrator may have them: the all-users uninstall
# leaves the current user's installation exactly as it was.
use current
run_setup
snapshot >"$root/current.txt"
use all
run_setup /AllUsers
check_installed
uninstall "$root/current.txt"
use current
check_installed alone
uninstall "$root/clean.txt"

echo "$me: all $checks checks passed for $(basename "$setup")"
