#!/usr/bin/env python3
"""Presses both web links of the built program on a desktop with no browser.

Usage: no_browser.py --game GAME --source SOURCE_DIR --site-url URL [--shots DIR]

The game starts, on a display of its own as in play.py, with nothing that
could open a web page: empty HOME and XDG folders, XDG_DATA_DIRS at an empty
folder (so GIO knows no handler for http) and a PATH with nothing but,
depending on the case, an xdg-open that fails or no xdg-open at all. After a
press on each link the game must stay up and take input: a digit typed into
a cell, a pause and a resume. At the end it must close with status 0.

What the toolkit does is pinned per case, so each press has something to wait
for: an xdg-open it can start counts as opened (its exit status is never
looked at), so no box shows and the stub records the URL; with none to start,
wx shows its own error box, which must be titled after the game and close
with a key, handing the keyboard back to the game.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
from play import (NEUTRAL, Desktop, Failure, Game, cell_rect, close_like_a_person, count_differences,  # noqa: E402
                  e2e_arguments, first_easy_record, log, site_urls, wait_until)

# Variables that would point wx or GIO at a desktop's own way of opening URLs.
DESKTOP_HINTS = ("BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                 "GNOME_DESKTOP_SESSION_ID", "GTK_USE_PORTAL")

CASES = [
    # name, whether PATH holds an xdg-open that fails, whether wx shows a box
    ("an xdg-open that fails", True, False),
    ("no xdg-open on PATH", False, True),
]


class BrowserlessDesktop(Desktop):
    """A desktop whose programs see a PATH and XDG folders of their own; the
    test's own tools (xdotool, xwd) keep the real PATH."""

    def __init__(self, workdir, game_env):
        super().__init__(workdir)
        self.game_env = game_env

    def start(self, argv, env, output):
        full = dict(self.env, **env, **self.game_env)
        for name in DESKTOP_HINTS:
            full.pop(name, None)
        process = subprocess.Popen(argv, env=full, stdout=output, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process


def visible_gridmoor_windows(game):
    return game.desktop.xdotool("search", "--onlyvisible", "--name", "Gridmoor")


def still_running(game, when):
    if game.process.poll() is not None:
        raise Failure(f"the game ended {when}, status {game.process.returncode}: {open(game.output_path).read()}")


class LinkPresses:
    """Presses a link and deals with the outcome the case pins down."""

    def __init__(self, game, expect_box, launches_file):
        self.game = game
        self.expect_box = expect_box
        self.launches_file = launches_file
        self.launches = 0
        self.box_titles = []

    def press(self, name, item, picture=None):
        self.game.press_item(name, item, picture)
        if self.expect_box:
            box, _ = self.game.wait_for_box(f"the error box after {name}")
            title = " ".join(self.game.desktop.xdotool("getwindowname", box))
            log(f"the box is titled {title!r}")
            if "Gridmoor" not in title:
                raise Failure(f"the error box after {name} is titled {title!r}, not after the game")
            self.box_titles.append(title)
            self.game.keys("Return")
            self.game.wait_for_box_gone()
        else:
            self.launches += 1
            wait_until(f"xdg-open to be started by {name}", lambda: self.recorded_launches() == self.launches)
            log(f"xdg-open was started by {name} and failed")
        still_running(self.game, f"after {name}")

    def recorded_launches(self):
        if not os.path.exists(self.launches_file):
            return 0
        return len(open(self.launches_file).read().split())

    def check_no_box(self, after):
        """Called once the game has taken input since the press: a box the
        press opened would be there by then, and would hold the focus."""
        if self.expect_box:
            return
        windows = visible_gridmoor_windows(self.game)
        if windows != [self.game.window] or self.game.active_window() != self.game.window:
            raise Failure(f"a window other than the game showed after {after}: {windows}")


def run_case(game, presses, puzzle, solution):
    open_cells = [i for i in range(81) if puzzle[i] == 0]
    first, second = open_cells[0], open_cells[1]
    given = next(i for i in range(81) if puzzle[i])
    game.move(*NEUTRAL)
    game.wait_for("the first Easy puzzle's givens",
                  lambda s: all(game.shows_digit(s, i) == (puzzle[i] != 0) for i in range(81)))

    presses.press("the visit-site link", "visitSite")
    game.select_cell(first)
    game.keys(str(solution[first]))
    game.wait_for(f"{solution[first]} typed into cell {first}", lambda s: game.shows_digit(s, first))
    presses.check_no_box("the visit-site link")

    game.press_item("Help", "help")
    game.move(*NEUTRAL)
    game.wait_for("the help page", lambda s: count_differences(s, game.help_page) == 0)
    presses.press("Check for Updates", "checkUpdates", game.help_page)
    game.press_item("Back to Game", "backToGame", game.help_page)
    game.move(*NEUTRAL)
    game.wait_for("the game screen again", lambda s: count_differences(s, game.help_page) > 10000 and
                  game.shows_digit(s, given) and game.shows_digit(s, first))

    game.select_cell(second)
    game.keys(str(solution[second]))
    game.wait_for(f"{solution[second]} typed into cell {second}", lambda s: game.shows_digit(s, second))
    game.press_item("Pause", "pause")
    game.wait_for("the paused screen", game.shows_paused_screen)
    game.move(*cell_rect(40))
    game.click()
    game.wait_for("the board after the pause", lambda s: game.shows_digit(s, first) and
                  game.shows_digit(s, second))
    presses.check_no_box("Check for Updates")
    still_running(game, "before it was closed")


def prepare(workdir, with_failing_xdg_open):
    """The game's environment: empty folders, and a PATH with at most a
    failing xdg-open that records what it was asked to open."""
    home = os.path.join(workdir, "home")
    bin_dir = os.path.join(workdir, "bin")
    data_dirs = os.path.join(workdir, "data-dirs")
    launches_file = os.path.join(workdir, "xdg-open-calls")
    for folder in (os.path.join(home, "config"), os.path.join(home, "data"), bin_dir, data_dirs):
        os.makedirs(folder)
    if with_failing_xdg_open:
        stub = os.path.join(bin_dir, "xdg-open")
        with open(stub, "w") as out:
            out.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{launches_file}"\nexit 1\n')
        os.chmod(stub, 0o755)
    env = {"PATH": bin_dir, "XDG_DATA_DIRS": data_dirs}
    # PATH no longer finds a symbolizer for a sanitizer report; say where one is.
    symbolizer = shutil.which("llvm-symbolizer")
    if symbolizer and "ASAN_SYMBOLIZER_PATH" not in os.environ:
        env["ASAN_SYMBOLIZER_PATH"] = symbolizer
    return home, env, launches_file


def main():
    args, executable, source_dir = e2e_arguments("Presses Gridmoor's web links with no browser to open.")
    puzzle, solution = first_easy_record(source_dir)

    failed = []
    for name, with_failing_xdg_open, expect_box in CASES:
        log(f"case: {name}")
        shots_dir = None
        if args.shots:
            shots_dir = os.path.join(os.path.abspath(args.shots), name.replace(" ", "-"))
            os.makedirs(shots_dir, exist_ok=True)
        workdir = tempfile.mkdtemp(prefix="gridmoor-e2e-")
        desktop = game = None
        try:
            home, env, launches_file = prepare(workdir, with_failing_xdg_open)
            desktop = BrowserlessDesktop(workdir, env)
            game = Game(desktop, executable, source_dir, home, shots_dir)
            presses = LinkPresses(game, expect_box, launches_file)
            run_case(game, presses, puzzle, solution)
            if with_failing_xdg_open:
                launched = open(launches_file).read().split()
                if launched != site_urls(args.site_url):
                    raise Failure(f"xdg-open was asked to open {launched}")
            close_like_a_person(game)
            log(f"case passed: {name}; boxes: {presses.box_titles or 'none'}")
        except Failure as failure:
            if game and game.last_screen:
                picture = f"e2e-no-browser-failure-{len(failed) + 1}.png"
                game.last_screen.save_png(picture)
                print(f"screen at the failure: {os.path.abspath(picture)}")
            if game and game.process.poll() is not None:
                failure = f"{failure}; the game had ended, status {game.process.returncode}: " \
                          f"{open(game.output_path).read()}"
            print(f"FAILED ({name}): {failure}", file=sys.stderr)
            failed.append(name)
        finally:
            if desktop:
                desktop.close()
            shutil.rmtree(workdir, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
