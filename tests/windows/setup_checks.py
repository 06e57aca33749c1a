#!/usr/bin/env python3
"""What a finished install by the Windows setup holds, checked one way for
every Windows test: the folder's files, the Start-menu shortcut, the
Apps & features entry, and the manifest that lets the setup and the
uninstaller run with no elevation.

As a module (wine_play.py, wine_setup.py): check_installed(...), with the
environment of the Wine prefix. As a program, in the prefix of WINEPREFIX
(check-installer.sh):

  setup_checks.py --folder 'C:\\...\\Gridmoor' --menu 'C:\\...\\Programs' --hive HKCU
                  --version 1.0 [--exe gridmoor.exe] [--alone]

It prints what it checked, or the first thing that is not so and exits 1.
"""

import argparse
import os
import re
import subprocess
import sys

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridmoor"
DEADLINE = 180.0
# What the setup puts in the folder besides the program.
OTHER_FILES = ("LICENSE.txt", "README.md", "uninstall.exe")
AS_INVOKER = b'requestedExecutionLevel level="asInvoker"'


class SetupFailure(Exception):
    pass


def wine(env, *args):
    """A Wine command run in the prefix to its end: its status and output."""
    try:
        result = subprocess.run(args, env=env, capture_output=True, timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        raise SetupFailure(f"{' '.join(args)} did not end within {DEADLINE:.0f} s") from None
    return result.returncode, result.stdout.decode("utf-8", "replace").replace("\r", "")


def unix_path(env, path):
    return wine(env, "winepath", "-u", path)[1].strip()


def registry_entry(env, hive):
    """The values of the uninstall entry in a hive, or None when there is no key."""
    status, output = wine(env, "wine", "reg", "query", f"{hive}\\{UNINSTALL_KEY}")
    if status != 0:
        return None
    return {m.group(1): m.group(2) for m in re.finditer(r"^ {4}(\S+) {4}REG_\w+ {4}(.*)$", output, re.M)}


def needs_no_elevation(path):
    """Whether a program's manifest lets it start with the user's own rights
    (MultiUser's "Highest" would have every administrator asked first)."""
    with open(path, "rb") as program:
        return AS_INVOKER in program.read()


def check_installed(env, folder, menu, hive, version, exe="gridmoor.exe", alone=False, say=print):
    """Fails with SetupFailure unless the setup's install in FOLDER (as
    Windows names it) is complete: its files and nothing else, the shortcut
    in MENU pointing at the program, and the entry in HIVE (and, with alone,
    not in the other hive)."""
    udir = unix_path(env, folder)
    if not os.path.isdir(udir):
        raise SetupFailure(f"no install folder {folder}")
    expected = sorted((exe, *OTHER_FILES))
    found = sorted(os.listdir(udir))
    if found != expected:
        raise SetupFailure(f"{folder} holds {found}, not {expected}")
    if not needs_no_elevation(os.path.join(udir, "uninstall.exe")):
        raise SetupFailure("the uninstaller's manifest asks for elevation")
    say(f"{folder} holds {' '.join(expected)}; the uninstaller asks for no elevation")

    link = os.path.join(unix_path(env, menu), "Gridmoor.lnk")
    if not os.path.isfile(link):
        raise SetupFailure(f"no shortcut {menu}\\Gridmoor.lnk")
    # The target's path is in the link as plain text (its LinkInfo), in ANSI,
    # UTF-16 or both.
    target = f"{folder}\\{exe}".lower()
    data = open(link, "rb").read().lower()
    if target.encode("latin-1") not in data and target.encode("utf-16-le") not in data:
        raise SetupFailure(f"the shortcut {menu}\\Gridmoor.lnk does not point at {folder}\\{exe}")
    say(f"shortcut {menu}\\Gridmoor.lnk to {folder}\\{exe}")

    entry = registry_entry(env, hive)
    if entry is None:
        raise SetupFailure(f"no key {hive}\\{UNINSTALL_KEY}")
    other = "HKLM" if hive == "HKCU" else "HKCU"
    if alone and registry_entry(env, other) is not None:
        raise SetupFailure(f"the entry is in {other} too")
    for name, want in (("DisplayName", "Gridmoor"), ("DisplayVersion", version),
                       ("Publisher", "The Gridmoor developers"), ("DisplayIcon", f"{folder}\\{exe},0"),
                       ("InstallLocation", folder), ("UninstallString", f'"{folder}\\uninstall.exe"'),
                       ("QuietUninstallString", f'"{folder}\\uninstall.exe" /S'), ("NoModify", "0x1"),
                       ("NoRepair", "0x1")):
        if entry.get(name) != want:
            raise SetupFailure(f"{hive}\\...\\Gridmoor {name} is {entry.get(name)!r}, not {want!r}")
    # In KiB: the files' size, give or take a few KiB.
    size = entry.get("EstimatedSize", "")
    if not re.fullmatch(r"0x[0-9a-f]+", size):
        raise SetupFailure(f"EstimatedSize is {size!r}, not a DWORD")
    files = sum(os.path.getsize(os.path.join(udir, name)) for name in expected)
    if not (0 < int(size, 16) and abs(int(size, 16) * 1024 - files) <= 4096):
        raise SetupFailure(f"EstimatedSize {int(size, 16)} KiB for {files} bytes of files")
    say(f"{hive}\\{UNINSTALL_KEY} holds the entry (version {version}, EstimatedSize {int(size, 16)} KiB)")


def main():
    parser = argparse.ArgumentParser(description="Checks an install by Gridmoor's Windows setup.")
    parser.add_argument("--folder", required=True, help="the install folder, as Windows names it")
    parser.add_argument("--menu", required=True, help="the Start menu's Programs folder, as Windows names it")
    parser.add_argument("--hive", required=True, choices=("HKCU", "HKLM"))
    parser.add_argument("--version", required=True, help="the version the build made")
    parser.add_argument("--exe", default="gridmoor.exe")
    parser.add_argument("--alone", action="store_true", help="the other hive has no entry")
    args = parser.parse_args()
    try:
        check_installed(dict(os.environ), args.folder, args.menu, args.hive, args.version, args.exe, args.alone,
                        say=lambda line: print(f"setup_checks: ok: {line}"))
    except SetupFailure as failure:
        print(f"setup_checks: FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
