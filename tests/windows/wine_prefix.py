#!/usr/bin/env python3
"""The one way Gridmoor's tests and benchmarks set up Wine.

Every Wine run gets a folder of its own, ROOT, holding the prefix
(ROOT/prefix) and a home for Wine to link the prefix's user folders into
(ROOT/home), so that nothing is written outside it. From Python:

    env = wine_prefix.environment(root, display=":5")
    wine_prefix.make(env, dpi=192)                     # a fresh prefix
    wine_prefix.make(env, dpi=192, templates=folder)   # a copy of a kept one

From a shell:

    eval "$(python3 wine_prefix.py environment ROOT)"
    python3 wine_prefix.py make --dpi 192 [--templates FOLDER]

A fresh prefix takes Wine 10 to 30 s to make. With a templates folder, one
prefix per DPI and Wine version is made there once, under a lock, and every
run gets a copy of it in a fraction of a second: Wine's program files are
linked, since Wine never writes into them (copied where the two folders
lie on different file systems), and the rest (the registry, the settings
files) is copied.
"""

import argparse
import errno
import fcntl
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# No offer to fetch Mono or Gecko while a prefix is made, and no entries in
# the host's menus for the shortcuts a setup makes.
DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"
# Host settings that would change what Wine does or where it writes.
DROPPED = ("WINE", "XDG_", "WAYLAND_", "GDK_", "LC_")
# Wine's own steps take seconds on an idle machine; allow for a loaded one.
DEADLINE = 300
# Files of a prefix that Wine only reads once wineboot has put them there.
LINKED = (".dll", ".exe", ".drv", ".sys", ".ocx", ".acm", ".cpl", ".ds", ".tlb", ".com", ".nls", ".ttf",
          ".fon", ".msstyles")


class Failure(Exception):
    pass


def environment(root, display=None, base=None):
    """The environment of a Wine run in ROOT: the host's, less what would
    leak into Wine, plus the prefix, the home and English messages."""
    base = os.environ if base is None else base
    home = os.path.join(root, "home")
    os.makedirs(home, exist_ok=True)
    env = {name: value for name, value in base.items() if not name.startswith(DROPPED)}
    env.update(WINEPREFIX=os.path.join(root, "prefix"), WINEARCH="win64", WINEDEBUG="-all",
               WINEDLLOVERRIDES=DLL_OVERRIDES, HOME=home, LANG="C.UTF-8",
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    if display:
        env["DISPLAY"] = display
    return env


def run(command, env, deadline=DEADLINE):
    """Runs a Wine command to its end. Output goes through a file, not a pipe:
    the programs Wine starts for a prefix inherit it and outlive the command."""
    with tempfile.TemporaryFile("w+") as out:
        try:
            done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                  timeout=deadline)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(command)} did not end within {deadline} s") from None
        out.seek(0)
        if done.returncode != 0:
            raise Failure(f"{' '.join(command)} ended with status {done.returncode}: {out.read()}")


def logpixels(prefix):
    """The DPI the prefix's user registry holds, or None."""
    key, value = "[Control Panel\\\\Desktop]", '"LogPixels"=dword:'
    inside = False
    with open(os.path.join(prefix, "user.reg"), encoding="utf-8", errors="replace") as registry:
        for line in registry:
            if line.startswith("["):
                inside = line.startswith(key)
            elif inside and line.startswith(value):
                return int(line[len(value):].strip(), 16)
    return None


def set_dpi(env, dpi):
    """Sets the screen's DPI for the programs the prefix starts from now on,
    and waits until the registry is on disk. A new prefix is at 96 already;
    it is set all the same, since the tests' pictures depend on it."""
    run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
         "/f"], env)
    run(["wineserver", "-w"], env)
    found = logpixels(env["WINEPREFIX"])
    if found != dpi:
        raise Failure(f"LogPixels is {found} in {env['WINEPREFIX']} after setting it to {dpi}")


def boot(env, dpi):
    run(["wineboot", "-i"], env)
    run(["wineserver", "-w"], env)
    set_dpi(env, dpi)


def move_home(prefix, old_home, new_home):
    """Points the prefix's user folders, linked to old_home, at new_home."""
    for folder, folders, files in os.walk(prefix):
        for name in folders + files:
            path = os.path.join(folder, name)
            if os.path.islink(path) and os.readlink(path) == old_home:
                os.unlink(path)
                os.symlink(new_home, path)


def link_or_copy(path, copy):
    """A hard link where one can be made; a copy where the two folders lie on
    different file systems (a TMPDIR on a tmpfs), or the file system has no
    hard links."""
    try:
        os.link(path, copy)
    except OSError as error:
        if error.errno not in (errno.EXDEV, errno.EPERM, errno.EMLINK):
            raise
        shutil.copy2(path, copy)


def copy_prefix(source, source_home, target, target_home):
    """A prefix of its own at target: Wine's program files linked, the rest
    copied, the user folders pointed at target_home."""
    for folder, folders, files in os.walk(source):
        into = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(into, exist_ok=True)
        for name in folders + files:
            path, copy = os.path.join(folder, name), os.path.join(into, name)
            if os.path.islink(path):
                link = os.readlink(path)
                os.symlink(target_home if link == source_home else link, copy)
            elif name in files:
                if name.lower().endswith(LINKED):
                    link_or_copy(path, copy)
                else:
                    shutil.copy2(path, copy)


def wine_version(env):
    return subprocess.run(["wine", "--version"], env=env, capture_output=True, text=True,
                          check=True).stdout.strip()


def template(templates, dpi, env):
    """The folder of the kept prefix for dpi, made first if need be. Made
    aside and renamed into place, so a run that stops halfway leaves none."""
    os.makedirs(templates, exist_ok=True)
    name = re.sub(r"[^\w.-]+", "-", f"{wine_version(env)}-{dpi}dpi")
    kept = os.path.join(templates, name)
    with open(os.path.join(templates, name + ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.isdir(kept):
            return kept
        work = tempfile.mkdtemp(prefix=name + ".", dir=templates)
        made = environment(work, base=env)
        try:
            if dpi == 96:
                boot(made, dpi)
            else:
                # The 96 DPI prefix and one setting: seconds, not a new wineboot.
                base = template(templates, 96, env)
                copy_prefix(os.path.join(base, "prefix"), os.path.join(base, "home"), made["WINEPREFIX"],
                            made["HOME"])
                set_dpi(made, dpi)
            move_home(made["WINEPREFIX"], made["HOME"], os.path.join(kept, "home"))
            os.rename(work, kept)
        except BaseException:
            subprocess.run(["wineserver", "-k"], env=made, capture_output=True)
            shutil.rmtree(work, ignore_errors=True)
            raise
    return kept


def make(env, dpi, templates=None):
    """Makes the prefix env names, at dpi: fresh, or copied from the one kept
    in templates for dpi."""
    if not templates:
        boot(env, dpi)
        return
    kept = template(os.path.abspath(templates), dpi, env)
    copy_prefix(os.path.join(kept, "prefix"), os.path.join(kept, "home"), env["WINEPREFIX"], env["HOME"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    shell = commands.add_parser("environment", help="print the environment of a run in ROOT as shell commands")
    shell.add_argument("root")
    made = commands.add_parser("make", help="make the prefix that WINEPREFIX names")
    made.add_argument("--dpi", type=int, default=96)
    made.add_argument("--templates", help="a folder to keep a prefix per DPI in and copy from")
    args = parser.parse_args()
    if args.command == "environment":
        env = environment(os.path.abspath(args.root))
        for name in sorted(set(os.environ) - set(env)):
            if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
                print(f"unset {name}")
        for name, value in sorted(env.items()):
            if os.environ.get(name) != value:
                print(f"export {name}={shlex.quote(value)}")
        return 0
    if "WINEPREFIX" not in os.environ:
        print("wine_prefix: WINEPREFIX is not set", file=sys.stderr)
        return 2
    try:
        make(dict(os.environ), args.dpi, args.templates)
    except Failure as failure:
        print(f"wine_prefix: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
