#!/usr/bin/env python3
"""The Windows setup and its uninstaller where a plain install is not
enough: with the game running, with a file the uninstaller cannot remove,
over an earlier install. Under Wine, one case a run:

  wine_setup.py --setup SETUP_EXE --version VERSION [--holder HOLD_FILE_EXE] CASE

Cases:
  no-elevation            the setup's manifest asks for no elevation (no Wine)
  setup-while-running     the silent setup exits 3 and changes nothing, the
                          interactive one says the game runs (Cancel: 3,
                          nothing changed; the game closed, Retry: it goes on
                          and installs); once the game is closed the silent
                          one installs over itself
  file-cannot-be-replaced the game's file held open by another program, then
                          a folder in its place: the silent setup exits 6 and
                          changes nothing, the interactive one names the file
                          and the reason, not a running game; once the file
                          is free, the setup installs
  uninstall-while-running the uninstaller exits 3 and changes nothing; once
                          the game is closed it removes everything
  file-stays              a file the uninstaller cannot remove: it exits 4
                          and keeps the uninstaller, the shortcut and the
                          entry; once the file can go, a second run removes all
  over-earlier            over an earlier version's install (LICENSE without
                          .txt) the setup leaves exactly its own files

Each Wine case has a prefix of its own and a display of its own (Xvfb, no
window manager), both gone at the end. The uninstaller is run as NSIS runs
it itself (a copy elsewhere, given the folder with _?=), which waits for it
and so gives its exit code; the Apps & features way (QuietUninstallString)
returns at once. The words of the setup's message boxes are read from Wine's
trace of each box it opens (the msgbox channel).
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

from setup_checks import SetupFailure, check_installed, needs_no_elevation, registry_entry, unix_path
from wine_play import WINE_DEADLINE, Display, make_prefix, window_title
from play import Failure, log, wait_until

EXIT_RUNNING = 3
EXIT_FILES_LEFT = 4
EXIT_FILE_HELD = 6
RUNNING = "Gridmoor is running. Close it, then choose Retry."


class Prefix:
    """A Wine prefix on a display of its own, and the current user's install
    of the setup in it."""

    def __init__(self, workdir, setup, version, templates=None):
        self.setup = setup
        self.version = version
        self.display = Display(workdir, 96)
        make_prefix(self.display, 96, templates)
        local, roaming = self.wine("wine", "cmd", "/c", "echo %LOCALAPPDATA%;%APPDATA%")[1].strip().split(";")
        self.folder = local + r"\Programs\Gridmoor"
        self.menu = roaming + r"\Microsoft\Windows\Start Menu\Programs"
        self.udir = unix_path(self.display.env, self.folder)
        self.link = os.path.join(unix_path(self.display.env, self.menu), "Gridmoor.lnk")
        self.workdir = workdir
        self.game = None

    def wine(self, *args):
        return self.display.wine(*args, check=False)

    def run_setup(self, *options):
        # Waited for as a process, not by its output's end: Wine's desktop
        # process, which the setup may start, keeps that open while anything
        # else in the prefix runs.
        with open(os.path.join(self.workdir, "setup-silent.txt"), "a") as output:
            setup = self.display.start(["wine", self.setup, "/S", *options], {}, output)
        try:
            status = setup.wait(timeout=WINE_DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure(f"the silent setup {' '.join(options)} did not end within {WINE_DEADLINE:.0f} s") from None
        log(f"the setup /S {' '.join(options)} exited with {status}")
        return status

    def install(self):
        if self.run_setup() != 0:
            raise Failure("the setup failed")
        self.check_installed()

    def check_installed(self):
        check_installed(self.display.env, self.folder, self.menu, "HKCU", self.version, alone=True, say=log)

    def state(self):
        """The install folder's files with their contents, the shortcut's
        and the entry's."""
        files = {}
        for folder, _, names in os.walk(self.udir):
            for name in names:
                path = os.path.join(folder, name)
                files[os.path.relpath(path, self.udir)] = hashlib.sha256(open(path, "rb").read()).hexdigest()
        link = open(self.link, "rb").read() if os.path.exists(self.link) else None
        return files, link, registry_entry(self.display.env, "HKCU")

    def check_unchanged(self, before, what):
        after = self.state()
        if after != before:
            raise Failure(f"{what} changed the install: files {sorted(before[0])} -> {sorted(after[0])}, "
                          f"shortcut {'kept' if after[1] == before[1] else 'changed'}, entry {after[2]}")
        log(f"{what} left the files, the shortcut and the entry as they were")

    def uninstall_waiting(self):
        """The uninstaller run as NSIS runs it: its exit code."""
        copy = os.path.join(tempfile.mkdtemp(dir=self.workdir), "uninstall.exe")
        shutil.copy(os.path.join(self.udir, "uninstall.exe"), copy)
        status = self.wine("wine", copy, "/S", f"_?={self.folder}")[0]
        log(f"the uninstaller exited with {status}")
        return status

    def uninstall(self):
        """As Apps & features does, then everything must be gone."""
        entry = registry_entry(self.display.env, "HKCU") or {}
        quiet = entry.get("QuietUninstallString", "")
        match = re.fullmatch(r'"(.*)" /S', quiet)
        if not match:
            raise Failure(f"QuietUninstallString {quiet!r} is not \"PROGRAM\" /S")
        self.wine("wine", match.group(1), "/S")
        wait_until("the install folder to go", lambda: not os.path.exists(self.udir), WINE_DEADLINE)
        self.display.wait_for_prefix_to_settle()
        left = [what for what, there in ((self.folder, os.path.exists(self.udir)),
                                         ("the shortcut", os.path.exists(self.link)),
                                         ("the entry", registry_entry(self.display.env, "HKCU") is not None))
                if there]
        if left:
            raise Failure(f"left after uninstalling: {', '.join(left)}")
        log("uninstalled: no folder, shortcut or entry left")

    def start_game(self):
        title = window_title(self.version)
        with open(os.path.join(self.workdir, "game-output.txt"), "w") as output:
            self.game = self.display.start(["wine", os.path.join(self.udir, "gridmoor.exe")], {}, output)
        found = {}

        def shown():
            if self.game.poll() is not None:
                raise Failure(f"the game ended with status {self.game.returncode} before showing its window")
            ids = self.display.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
            found["window"] = ids[0] if ids else None
            return bool(ids)

        wait_until(f'the game\'s window "{title}"', shown, WINE_DEADLINE)
        self.game_window = found["window"]
        log("the game is running")

    def close_game(self):
        self.display.request_close(self.game_window)
        try:
            self.game.wait(timeout=WINE_DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end when asked to close") from None
        log("the game is closed")

    def setup_box(self, name):
        ids = self.display.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(name)}$")
        return ids[0] if ids else None

    def start_setup(self, name):
        """The setup, interactively, with Wine tracing the words of each
        message box it opens into a file of its own."""
        trace = os.path.join(self.workdir, f"setup-{name}.txt")
        with open(trace, "w") as output:
            setup = self.display.start(["wine", self.setup], {"WINEDEBUG": "-all,trace+msgbox"}, output)
        return setup, trace

    def question(self, trace, says, never=None):
        """The setup's message box, once shown, checked to say says (and not
        never), and its words. Before any page it is the only window the
        setup shows, with the setup's caption."""
        wait_until("the setup's question", lambda: self.setup_box("Gridmoor Setup"), WINE_DEADLINE)
        words = []

        def traced():
            with open(trace, encoding="utf-8", errors="replace") as text:
                words[:] = map(unescape, re.findall(r'MSGBOX_OnInit L"(.*)"', text.read()))
            return bool(words)

        wait_until("the question's words in Wine's trace", traced, WINE_DEADLINE)
        asked = words[-1]
        log(f'the setup asks: "{asked}"')
        if says not in asked or (never and never in asked):
            raise Failure(f'the setup asks "{asked}", which should say "{says}"'
                          + (f' and not "{never}"' if never else ""))
        return self.setup_box("Gridmoor Setup")

    def answer(self, box, key):
        self.display.xdotool("windowfocus", "--sync", box)
        self.display.xdotool("key", key)

    def cancel(self, setup, trace, status, says, never=None):
        """Waits for the interactive setup's question, checks its words as
        question() does, answers Cancel and expects status."""
        self.answer(self.question(trace, says, never), "Escape")
        try:
            ended = setup.wait(timeout=WINE_DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the setup did not end when its question was cancelled") from None
        expect(ended, status, "the setup cancelled at its question")

    def finish_pages(self, setup):
        """Goes through the setup's pages with their default buttons (the
        mode, the folder, then Close once the files are in) until it ends."""
        def ended():
            if setup.poll() is not None:
                return True
            # The pages' caption ends in a space, NSIS's own.
            windows = self.display.xdotool("search", "--onlyvisible", "--name", "^Gridmoor Setup ?$")
            if windows:
                self.answer(windows[0], "Return")
            try:
                setup.wait(timeout=2)
            except subprocess.TimeoutExpired:
                return False
            return True

        wait_until("the setup to go through its pages and end", ended, WINE_DEADLINE)
        return setup.returncode


def unescape(traced):
    """A string as Wine's trace wrote it (debugstr_w: C escapes, \\xxxx for
    the rest of Unicode) as it was."""
    codes = {"n": "\n", "r": "\r", "t": "\t"}
    return re.sub(r"\\(?:x([0-9a-fA-F]{4})|(.))",
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else codes.get(m.group(2), m.group(2)), traced)


def expect(status, wanted, what):
    if status != wanted:
        raise Failure(f"{what} exited with {status}, not {wanted}")


def setup_while_running(prefix):
    prefix.install()
    prefix.start_game()
    before = prefix.state()
    expect(prefix.run_setup(), EXIT_RUNNING, "the silent setup over the running game")
    prefix.check_unchanged(before, "the silent setup")

    # Interactively the question comes before any page.
    setup, trace = prefix.start_setup("cancelled")
    prefix.cancel(setup, trace, EXIT_RUNNING, RUNNING)
    prefix.check_unchanged(before, "the cancelled setup")

    # Asked again, the player closes the game and chooses Retry (the box's
    # default button): the setup goes on through its pages and installs.
    setup, trace = prefix.start_setup("retried")
    box = prefix.question(trace, RUNNING)
    prefix.close_game()
    prefix.answer(box, "Return")
    expect(prefix.finish_pages(setup), 0, "the setup retried once the game was closed")
    prefix.check_installed()

    expect(prefix.run_setup(), 0, "the silent setup once the game is closed")
    prefix.check_installed()
    prefix.uninstall()


def file_cannot_be_replaced(prefix, holder):
    prefix.install()
    exe = os.path.join(prefix.udir, "gridmoor.exe")
    windows_exe = prefix.folder + r"\gridmoor.exe"

    # Held open by another program, as a virus scanner may hold it.
    held = prefix.display.start(["wine", holder, windows_exe], {}, subprocess.PIPE, stdin=subprocess.PIPE)
    for line in iter(held.stdout.readline, b""):
        if line.strip() == b"holding":
            break
    else:
        raise Failure(f"the holder could not open the game's file (status {held.wait()})")
    before = prefix.state()
    expect(prefix.run_setup(), EXIT_FILE_HELD, "the silent setup with the game's file held")
    prefix.check_unchanged(before, "the silent setup")
    setup, trace = prefix.start_setup("held")
    prefix.cancel(setup, trace, EXIT_FILE_HELD, windows_exe + " cannot be replaced: another program is using it",
                  never=RUNNING)
    prefix.check_unchanged(before, "the cancelled setup")
    held.stdin.close()
    if held.wait(timeout=WINE_DEADLINE) != 0:
        raise Failure(f"the holder ended with status {held.returncode}")

    # A folder where the game's file was: it cannot be opened at all.
    saved = exe + ".saved"
    os.rename(exe, saved)
    os.makedirs(exe)
    expect(prefix.run_setup(), EXIT_FILE_HELD, "the silent setup with a folder for the game's file")
    setup, trace = prefix.start_setup("folder")
    prefix.cancel(setup, trace, EXIT_FILE_HELD, windows_exe + " cannot be replaced: Access denied.", never=RUNNING)
    os.rmdir(exe)
    os.rename(saved, exe)

    expect(prefix.run_setup(), 0, "the silent setup once the file is free")
    prefix.check_installed()
    prefix.uninstall()


def uninstall_while_running(prefix):
    prefix.install()
    prefix.start_game()
    before = prefix.state()
    expect(prefix.uninstall_waiting(), EXIT_RUNNING, "the uninstaller with the game running")
    prefix.check_unchanged(before, "the uninstaller")
    prefix.close_game()
    prefix.uninstall()


def file_stays(prefix):
    prefix.install()
    # A folder where the licence was: Delete cannot remove it, as it cannot
    # remove a file another program holds open.
    licence = os.path.join(prefix.udir, "LICENSE.txt")
    os.remove(licence)
    os.makedirs(os.path.join(licence, "inside"))
    _, link, entry = prefix.state()
    expect(prefix.uninstall_waiting(), EXIT_FILES_LEFT, "the uninstaller with a file it cannot remove")
    files, link_after, entry_after = prefix.state()
    if sorted(files) != ["uninstall.exe"] or not os.path.isdir(licence):
        raise Failure(f"the uninstaller left {sorted(files)} and {'a' if os.path.isdir(licence) else 'no'} "
                      "LICENSE.txt folder, not uninstall.exe and the folder")
    if link_after != link or entry_after != entry:
        raise Failure("the uninstaller removed the shortcut or the entry although a file stayed")
    log("a file stayed: the uninstaller, the shortcut and the entry stayed with it")
    shutil.rmtree(licence)
    prefix.uninstall()


def over_earlier(prefix):
    prefix.install()
    # An earlier version's install: its own version, and the licence without
    # its extension.
    os.rename(os.path.join(prefix.udir, "LICENSE.txt"), os.path.join(prefix.udir, "LICENSE"))
    key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridmoor"
    prefix.wine("wine", "reg", "add", key, "/v", "DisplayVersion", "/t", "REG_SZ", "/d", "0.9", "/f")
    expect(prefix.run_setup(), 0, "the setup over an earlier install")
    prefix.check_installed()
    prefix.uninstall()


CASES = {"setup-while-running": setup_while_running, "uninstall-while-running": uninstall_while_running,
         "file-cannot-be-replaced": file_cannot_be_replaced, "file-stays": file_stays,
         "over-earlier": over_earlier}


def main():
    parser = argparse.ArgumentParser(description="Checks Gridmoor's Windows setup in the harder cases, under Wine.")
    parser.add_argument("--setup", required=True, help="the game's setup program")
    parser.add_argument("--version", required=True, help="the version the build gave it")
    parser.add_argument("--templates", help="copy the Wine prefix from the one kept here (wine_prefix.py)")
    parser.add_argument("--holder", help="hold_file.exe, which file-cannot-be-replaced needs")
    parser.add_argument("case", choices=["no-elevation", *CASES])
    args = parser.parse_args()
    setup = os.path.abspath(args.setup)
    if not os.path.isfile(setup):
        sys.exit(f"wine_setup.py: no setup program at {setup}")

    if args.case == "no-elevation":
        if not needs_no_elevation(setup):
            print("FAILED: the setup's manifest asks for elevation", file=sys.stderr)
            return 1
        log("the setup's manifest asks for no elevation (asInvoker)")
        return 0

    missing = [tool for tool in ("wine", "wineboot", "wineserver", "winepath", "Xvfb", "xdotool")
               if not shutil.which(tool)]
    if missing:
        sys.exit(f"wine_setup.py: missing {', '.join(missing)}; run scripts/install-deps windows")
    workdir = tempfile.mkdtemp(prefix="gridmoor-setup-")
    prefix = None
    try:
        prefix = Prefix(workdir, setup, args.version, args.templates)
        if args.case == "file-cannot-be-replaced":
            if not args.holder:
                sys.exit("wine_setup.py: file-cannot-be-replaced needs --holder")
            CASES[args.case](prefix, os.path.abspath(args.holder))
        else:
            CASES[args.case](prefix)
        log("every check passed")
    except (Failure, SetupFailure) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if prefix:
            prefix.display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
