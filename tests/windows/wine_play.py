#!/usr/bin/env python3
"""Installs the Windows game under Wine, plays it with real input, uninstalls it.

Usage: wine_play.py --setup SETUP_EXE --version VERSION --source SOURCE_DIR --site-url URL [--dpi 96|192]
                   [--shots DIR] [--templates DIR]

Everything runs in a Wine prefix of its own in a temporary folder (made by
wine_prefix.py, copied from the one kept in the templates folder if given),
on an X display of its own (Xvfb) with no window manager: Wine then draws no
frame, and the game's X window is exactly its client area. At 192 DPI the
prefix is told so before any program starts, on a 2560 x 1600 screen.

The setup is run silently for the current user and its install checked as
every Windows test checks it (setup_checks.py); the installed game, whose
title carries the build's VERSION, is started from where the installer put it, and driven with xdotool: real
pointer moves, clicks and key presses. Each effect is read back from the
screen (xwd) and compared with the committed artwork, as tests/e2e/play.py
does on Linux, at 192 DPI with every logical point at 2 x 2 device pixels.
Without a window manager nobody moves the keyboard focus, so the test
focuses the game (or a message box) itself before typing.

The web link is caught by a stub xdg-open first on PATH: Wine hands the
game's URL to its winebrowser, which runs the host's xdg-open.

Last, the game is closed with alt+F4, uninstalled silently, and the test
checks that the program folder, the Start-menu shortcut and the uninstall
entry are gone. On a failure the last screen is saved in the working
directory as wine-e2e-failure-<dpi>.png.
"""

import argparse
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import play  # noqa: E402
import setup_checks  # noqa: E402
import wine_prefix  # noqa: E402
from play import NEUTRAL, Failure, cell_rect, dark, log, site_urls, wait_until, window_size  # noqa: E402
from screen_layout import layout  # noqa: E402

SCREENS = {96: (1024, 768), 192: (2560, 1600)}  # device pixels of the display at each DPI
# Wine's own steps (a fresh prefix, an installer, a program's first start with
# a cold wineserver) take seconds on an idle machine; allow for a loaded one.
WINE_DEADLINE = 180.0
CLOSE_DEADLINE = 60.0
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridmoor"


def window_title(version):
    """The game's title, which carries the version the build gave it."""
    return f"Gridmoor - Version {version}"


def windows_rand():
    """The Windows C runtime's rand(), never seeded: a fact of the platform
    the game runs on, so the first Easy record follows from it."""
    state = 1
    while True:
        state = (state * 214013 + 2531011) & 0xFFFFFFFF
        yield (state >> 16) & 0x7FFF


def first_easy_record(source_dir):
    """The record the game deals first, and its solution."""
    draw = next(windows_rand())
    with open(os.path.join(source_dir, "puzzles", "easy.bank"), encoding="ascii") as bank:
        line = bank.read().split()[draw % 10000]
    return [int(c) for c in line[:81]], [int(c) for c in line[81:]]


# ---------------------------------------------------------------- the display and the prefix


class Display(play.Desktop):
    """A display of its own with no window manager, and a Wine prefix of its
    own. The X plumbing (grabs, window places and sizes) is play.py's."""

    def __init__(self, workdir, dpi):
        super().__init__(workdir, dpi // 96, SCREENS[dpi], window_manager=False)

        stubs = os.path.join(workdir, "bin")
        os.makedirs(stubs)
        self.urls_file = os.path.join(workdir, "opened-urls")
        stub = os.path.join(stubs, "xdg-open")
        with open(stub, "w") as out:
            out.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{self.urls_file}"\n')
        os.chmod(stub, 0o755)
        env = wine_prefix.environment(workdir, display=self.server.display)
        env["PATH"] = stubs + os.pathsep + env["PATH"]
        self.env = env
        self.prefix = env["WINEPREFIX"]

    def request_close(self, window):
        """What a window manager's close button sends: a WM_DELETE_WINDOW
        message under WM_PROTOCOLS (xdotool windowclose destroys instead)."""
        c = ctypes

        class ClientMessage(c.Structure):
            _fields_ = [("type", c.c_int), ("serial", c.c_ulong), ("send_event", c.c_int),
                        ("display", c.c_void_p), ("window", c.c_ulong), ("message_type", c.c_ulong),
                        ("format", c.c_int), ("data", c.c_long * 5), ("pad", c.c_long * 12)]

        client_message = 33
        event = ClientMessage(type=client_message, window=int(window), format=32,
                              message_type=self.x11.XInternAtom(self.display, b"WM_PROTOCOLS", 0))
        event.data[0] = self.x11.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        if not self.x11.XSendEvent(self.display, int(window), 0, 0, c.byref(event)):
            raise Failure("the close request could not be sent")
        self.x11.XFlush(self.display)

    def wine(self, *args, deadline=WINE_DEADLINE, check=True):
        """Runs a Wine command in the prefix to its end; its output, as text."""
        try:
            result = subprocess.run([*args], env=self.env, capture_output=True, timeout=deadline)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not end within {deadline:.0f} s") from None
        output = result.stdout.decode("utf-8", "replace").replace("\r", "")
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} ended with status {result.returncode}: {output}"
                          f"{result.stderr.decode('utf-8', 'replace')}")
        return result.returncode, output

    def windows_path(self, path):
        return self.wine("winepath", "-u", path)[1].strip()

    def registry_value(self, key, name):
        """A string value, or None when the key or the value is not there."""
        status, output = self.wine("wine", "reg", "query", key, "/v", name, check=False)
        match = re.search(rf"^\s*{re.escape(name)}\s+REG_\w+\s+(.*)$", output, re.M)
        return match.group(1).strip() if status == 0 and match else None

    def key_exists(self, key):
        status, output = self.wine("wine", "reg", "query", key, check=False)
        return status == 0 and key.split("\\")[-1].lower() in output.lower()

    def wait_for_prefix_to_settle(self):
        """Waits until every program in the prefix has ended: the registry is
        then on disk, and the next program starts with a fresh wineserver."""
        self.wine("wineserver", "-w")

    def close(self):
        if getattr(self, "prefix", None) and os.path.isdir(self.prefix):
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, timeout=60)
        super().close()


def make_prefix(display, dpi, templates=None):
    """The prefix at dpi (copied from the one kept in templates, if given),
    then Wine's browser set to the stub."""
    try:
        wine_prefix.make(display.env, dpi, templates)
    except wine_prefix.Failure as failure:
        raise Failure(str(failure)) from None
    # Only the stub: no other browser to fall back on if it fails.
    display.wine("wine", "reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", "Browsers", "/t", "REG_SZ",
                 "/d", "xdg-open", "/f")
    display.wait_for_prefix_to_settle()
    log(f"Wine prefix at {display.prefix}, {dpi} DPI")


# ---------------------------------------------------------------- installing


class Installation:
    def __init__(self, display, version):
        self.display = display
        self.version = version
        local, roaming = display.wine("wine", "cmd", "/c", "echo %LOCALAPPDATA%;%APPDATA%")[1].strip().split(";")
        self.program_dir_windows = local + r"\Programs\Gridmoor"
        self.exe_windows = self.program_dir_windows + r"\gridmoor.exe"
        self.exe = display.windows_path(self.exe_windows)
        self.program_dir = os.path.dirname(self.exe)
        self.start_menu_windows = roaming + r"\Microsoft\Windows\Start Menu\Programs"
        self.start_menu = display.windows_path(self.start_menu_windows)
        self.drive_c = os.path.join(display.prefix, "drive_c")

    def shortcuts(self):
        return [os.path.join(folder, name) for folder, _, names in os.walk(self.start_menu)
                for name in names if name.lower() == "gridmoor.lnk"]

    def games_in_prefix(self):
        """Every gridmoor.exe under C:, but for Wine's own folder."""
        windows = os.path.join(self.drive_c, "windows")
        return sorted(os.path.join(folder, name) for folder, _, names in os.walk(self.drive_c)
                      if not folder.startswith(windows) for name in names if name.lower() == "gridmoor.exe")

    def install(self, setup):
        self.display.wine("wine", setup, "/S")
        try:
            wait_until("the installed game", lambda: os.path.isfile(self.exe), WINE_DEADLINE)
        except Failure:
            raise Failure(f"no game at {self.exe_windows} after the silent setup; gridmoor.exe under C: is "
                          f"{self.games_in_prefix() or 'nowhere'}") from None
        log(f"installed {self.exe_windows}")
        try:
            setup_checks.check_installed(self.display.env, self.program_dir_windows, self.start_menu_windows, "HKCU",
                                         self.version, say=log)
        except setup_checks.SetupFailure as failure:
            raise Failure(str(failure)) from None
        self.uninstaller = self.display.registry_value(UNINSTALL_KEY, "UninstallString")
        if not self.uninstaller:
            raise Failure(f"no UninstallString under {UNINSTALL_KEY}")
        log(f"uninstall entry: {self.uninstaller}")

    def uninstall(self):
        command = self.uninstaller
        if command.startswith('"'):
            program = command[1:command.index('"', 1)]
        else:
            program = command[:command.lower().index(".exe") + 4]
        self.display.wine("wine", program, "/S")
        # The uninstaller copies itself to a temporary folder and runs again
        # from there; the first one ends at once.
        wait_until("the program folder to go", lambda: not os.path.exists(self.program_dir), WINE_DEADLINE)
        self.display.wait_for_prefix_to_settle()
        left = [what for what, there in (
            (self.program_dir, os.path.exists(self.program_dir)),
            ("the Start-menu shortcut", bool(self.shortcuts())),
            (UNINSTALL_KEY, self.display.key_exists(UNINSTALL_KEY))) if there]
        left += self.games_in_prefix()
        if left:
            raise Failure(f"left after uninstalling: {', '.join(left)}")
        log("uninstalled: no program folder, shortcut or uninstall entry left")


# ---------------------------------------------------------------- the game


class WineGame(play.Game):
    """play.py's game, reading the screen the same way, but started by Wine
    and with no window manager to hand the focus around."""

    def __init__(self, display, executable, title, source_dir, shots_dir):
        self.prepare(display, source_dir, shots_dir)
        self.output_path = os.path.join(display.workdir, "game-output.txt")
        with open(self.output_path, "w") as output:
            self.process = display.start(["wine", executable], {}, output)
        self.window = None

        def found():
            if self.process.poll() is not None:
                raise Failure(f"the game ended with status {self.process.returncode} before showing a window: "
                              f"{open(self.output_path).read()}")
            ids = display.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
            self.window = ids[0] if ids else None
            return self.window is not None

        wait_until(f'a window titled "{title}"', found, WINE_DEADLINE)
        self.origin = None
        wait_until("the game window to settle and show its background", self.locate)
        size = display.window_size(self.window)
        if size != window_size(self.scale):
            raise Failure(f"the client area is {size[0]} x {size[1]} device pixels at scale {self.scale}")
        log(f"game window {self.window}, {size[0]} x {size[1]}, client area at {self.origin}")

    def focus(self, window=None):
        self.desktop.xdotool("windowfocus", "--sync", window or self.window)

    def box(self, title):
        ids = self.desktop.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
        return ids[0] if ids else None

    def wait_for_box(self, title):
        """A message box: its X window, once painted. A grab of the root shows
        it black, so it is read on its own."""
        found = {}

        def painted():
            found["id"] = self.box(title)
            if not found["id"]:
                return False
            found["picture"] = self.desktop.grab(found["id"])
            return len(set(found["picture"].planes[0])) > 1

        wait_until(f'the box "{title}"', painted)
        inside = found["picture"]
        log(f'saw the box "{title}" (window {found["id"]}, {inside.width} x {inside.height})')
        self.screen()
        self.save_step(f"box {title}")
        if self.shots_dir:
            inside.save_png(os.path.join(self.shots_dir, f"{self.shot_number:02d}-box.png"))
        return found["id"], inside

    def givens_shown(self, screen, puzzle, entered=()):
        return all(self.shows_digit(screen, i) == (puzzle[i] != 0 or i in entered) for i in range(81))

    def select_cell(self, cell):
        """play.py's, saying on a failure where the hover box's edges went."""
        try:
            super().select_cell(cell)
        except Failure as failure:
            if "hover box" not in str(failure):
                raise
            x, y = cell_rect(cell)
            s = self.scale
            screen = self.screen()
            across = [px for px in range(s * (x - 2), s * (x + 42)) if dark(screen.rgb(px, s * (y + 20)))]
            down = [py for py in range(s * (y - 2), s * (y + 42)) if dark(screen.rgb(s * (x + 20), py))]
            edges = [s * x + i for i in range(s)] + [s * (x + 39) + i for i in range(s)]
            edges_down = [s * y + i for i in range(s)] + [s * (y + 39) + i for i in range(s)]
            raise Failure(f"{failure}: dark device columns along row {s * (y + 20)}: {across} (the box's: "
                          f"{edges}); dark device rows along column {s * (x + 20)}: {down} (the box's: "
                          f"{edges_down})") from None


def mixed_blocks(screen, x0, y0, x1, y1, background=None):
    """2 x 2 device-pixel blocks of the logical box x0..x1, y0..y1 whose four
    pixels are not all alike: a picture blown up from 1x has none. With a
    background, only blocks drawn over (differing from it) count."""
    count = 0
    for y in range(2 * y0, 2 * y1 + 2, 2):
        # Per plane, the four corners of every block of this pair of rows.
        corners, under = [], []
        for picture, out in ((screen, corners), (background, under)):
            for plane in picture.planes if picture else ():
                for row in (y, y + 1):
                    line = plane[row * picture.width + 2 * x0:row * picture.width + 2 * x1 + 2]
                    out += [line[0::2], line[1::2]]
        blocks = zip(*corners, *under) if background else zip(*corners)
        count += sum(1 for block in blocks
                     if any(not block[i] == block[i + 1] == block[i + 2] == block[i + 3] for i in (0, 4, 8)) and
                     (not background or block[:12] != block[12:]))
    return count


def check_device_resolution(game, screen, puzzle):
    """At 192 DPI the game draws from its 2x artwork and its texts at device
    resolution, not a 640 x 480 picture doubled."""
    width, height = layout().window
    whole = mixed_blocks(screen, 0, 0, width - 1, height - 1)
    if whole < 5000:
        raise Failure(f"only {whole} of the window's 2 x 2 blocks are mixed: a pixel doubling of 1x")
    flat = []
    for i in (i for i in range(81) if puzzle[i]):
        x, y = cell_rect(i)
        # Only the digit's own ink counts, not the artwork under it.
        if mixed_blocks(screen, x + 12, y + 8, x + 32, y + 30, game.background) < 8:
            flat.append(i)
    if flat:
        raise Failure(f"the given digits of cells {flat} are drawn in whole 2 x 2 blocks, as if at 1x")
    x, y, width, height = layout().site_label
    label = mixed_blocks(screen, x, y, x + width - 1, y + height - 1, game.background)
    if label < 20:
        raise Failure(f"the site label has {label} mixed 2 x 2 blocks: drawn at 1x and doubled")
    log(f"drawn at device resolution: {whole} mixed 2 x 2 blocks, {label} in the site label")


def opened_urls(urls_file):
    """The URLs the stub browser was given so far."""
    try:
        with open(urls_file) as urls:
            return urls.read().split()
    except FileNotFoundError:
        return []


def play_game(game, puzzle, solution, urls_file, site_url):
    open_cells = [i for i in range(81) if puzzle[i] == 0]
    # Wine puts the pointer in the middle of the screen when the game starts.
    game.move(*NEUTRAL)
    screen = game.wait_for("the first Easy puzzle's givens", lambda s: game.givens_shown(s, puzzle))
    if not game.caption_is_easy(screen):
        raise Failure("the level caption is not Easy")
    if not game.top_bar_plain(screen):
        raise Failure("the level items above the board differ from the background picture")
    if game.scale == 2:
        check_device_resolution(game, screen, puzzle)

    game.press_item("the visit-site link", "visitSite")
    # The stub's shell makes the file before it writes the line.
    wait_until("the stub browser to be called", lambda: opened_urls(urls_file), WINE_DEADLINE)
    urls = opened_urls(urls_file)
    if urls != site_urls(site_url)[:1]:
        raise Failure(f"the visit-site link opened {urls}, not {site_urls(site_url)[0]}")
    log(f"the link opened {urls[0]}")

    a, b = open_cells[:2]
    game.select_cell(a)
    game.focus()
    game.keys(str(solution[a]))
    game.wait_for(f"{solution[a]} in cell {a}", lambda s: game.shows_digit(s, a))

    game.select_cell(b)
    game.press_item("Play Medium", "playMedium")
    box, _ = game.wait_for_box("Leave game")
    game.focus(box)
    game.keys("n")
    wait_until("the leave-game question to close", lambda: game.box("Leave game") is None)
    log("answered No to the leave-game question")
    game.focus()
    game.keys(str(solution[b]))
    screen = game.wait_for(f"cell {b} typed into after the box", lambda s: game.shows_digit(s, b))
    if not (game.caption_is_easy(screen) and game.givens_shown(screen, puzzle, (a, b))):
        raise Failure("the board changed although the player kept the game")
    # By now a second launch from the one press would have come too.
    urls = opened_urls(urls_file)
    if len(urls) != 1:
        raise Failure(f"one press of the link opened {urls}")


def wait_for_end(game, how):
    try:
        status = game.process.wait(timeout=CLOSE_DEADLINE)
    except subprocess.TimeoutExpired:
        raise Failure(f"the game did not end after {how}") from None
    if status != 0:
        raise Failure(f"the game ended with status {status} after {how}: {open(game.output_path).read()}")
    log(f"the game ended with status 0 after {how}")


def close_like_a_person(game, save_failure_screen):
    """Alt+F4, the keyboard's close. If the game stays, that is reported, and
    the close button's request (WM_DELETE_WINDOW) ends it so that the
    uninstall is still checked. Returns the failure, or None."""
    game.focus()
    game.keys("alt+F4")
    try:
        wait_for_end(game, "alt+F4")
        return None
    except Failure as failure:
        if game.process.poll() is not None:
            raise
        save_failure_screen()
        game.desktop.request_close(game.window)
        wait_for_end(game, "the close request (WM_DELETE_WINDOW)")
        return failure


def main():
    parser = argparse.ArgumentParser(description="Installs, plays and uninstalls Gridmoor for Windows under Wine.")
    parser.add_argument("--setup", required=True, help="the game's setup program")
    parser.add_argument("--version", required=True, help="the version the build gave the game and its setup")
    parser.add_argument("--source", required=True, help="the source tree, for the artwork and the bank")
    parser.add_argument("--site-url", required=True, help="the SiteUrl the game was built with")
    parser.add_argument("--dpi", type=int, choices=sorted(SCREENS), default=96, help="the screen's DPI in Wine")
    parser.add_argument("--shots", help="save a PNG of the screen after every step here")
    parser.add_argument("--templates", help="copy the Wine prefix from the one kept here (wine_prefix.py)")
    args = parser.parse_args()
    missing = [tool for tool in ("wine", "wineboot", "wineserver", "winepath", "Xvfb", "xdotool", "xwd")
               if not shutil.which(tool)]
    if missing:
        sys.exit(f"{os.path.basename(sys.argv[0])}: missing {', '.join(missing)}; run scripts/install-deps windows")
    setup = os.path.abspath(args.setup)
    source_dir = os.path.abspath(args.source)
    if not os.path.isfile(setup):
        sys.exit(f"{os.path.basename(sys.argv[0])}: no setup program at {setup}")
    shots_dir = os.path.abspath(args.shots) if args.shots else None
    if shots_dir:
        os.makedirs(shots_dir, exist_ok=True)

    puzzle, solution = first_easy_record(source_dir)
    workdir = tempfile.mkdtemp(prefix="gridmoor-wine-")
    display = game = None
    saved = []

    def save_failure_screen():
        picture = f"wine-e2e-failure-{args.dpi}.png"
        saved.append(picture)
        try:
            display.grab().save_png(picture)
        except (AttributeError, Failure, OSError, subprocess.SubprocessError):
            if game and game.last_screen:
                game.last_screen.save_png(picture)
        if os.path.exists(picture):
            print(f"screen at the failure: {os.path.abspath(picture)}")

    try:
        display = Display(workdir, args.dpi)
        make_prefix(display, args.dpi, args.templates)
        installation = Installation(display, args.version)
        installation.install(setup)
        game = WineGame(display, installation.exe, window_title(args.version), source_dir, shots_dir)
        play_game(game, puzzle, solution, display.urls_file, args.site_url)
        failure = close_like_a_person(game, save_failure_screen)
        installation.uninstall()
        if failure:
            raise failure
        log("every check passed")
    except Failure as failure:
        if not saved:
            save_failure_screen()
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if display:
            display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
