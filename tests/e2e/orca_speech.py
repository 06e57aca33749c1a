#!/usr/bin/env python3
"""A smoke test with a real screen reader: Orca, headless, hears the game.

Usage: orca_speech.py --game GAME --source SOURCE_DIR --site-url URL

Orca runs on the game's display and session bus (see a11y.py) with a
private HOME and braille off. Its speech stays on, as some of what it says
is only said with speech on, but without a speech server: speech-dispatcher
finds no sound device here, and Orca's attempts to start it stalled Orca,
so SPEECHD_CMD points them at /bin/false. Orca's debug log still records
each utterance as a SPEECH OUTPUT line. The log goes to a pseudo terminal,
where Python writes line by line, so it can be polled as Orca speaks.

The whole first game is played as a player would with Orca: its flat review
reads the board's first row, its left click selects a cell, and the game's
own keys fill every empty cell and step to the next; each cell's position
and value, and at the end the game's verdict, must turn up in the speech. Orca's own words change between
versions, so only the game's names are looked for; what the game tells
screen readers is checked in detail by screen_reader.py.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import a11y  # noqa: E402  first: it moves this script onto a session bus of its own

import os  # noqa: E402
import shutil  # noqa: E402
import tempfile  # noqa: E402
import threading  # noqa: E402

from a11y import Ear, ReadGame  # noqa: E402
from play import Desktop, Failure, close_like_a_person, first_easy_record, log  # noqa: E402
from screen_reader import CONGRATULATION, arrow_target, cell_name  # noqa: E402


class OrcaLog:
    """Orca's debug lines, read from a pseudo terminal as they are written."""

    def __init__(self):
        self.master, slave = os.openpty()
        self.path = os.ttyname(slave)
        self.lines = []
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:  # the terminal closed
                return
            if not data:
                return
            pending += data
            *done, pending = pending.split(b"\n")
            self.lines += [line.decode(errors="replace").rstrip("\r") for line in done]

    def spoken(self, mark=0):
        return [line.split("SPEECH OUTPUT: ", 1)[1] for line in self.lines[mark:] if "SPEECH OUTPUT: " in line]


def heard(orca_log, ear, act, words):
    mark = len(orca_log.lines)
    act()
    ear.wait(f"Orca to say {words!r}", lambda: any(words in s for s in orca_log.spoken(mark)))


def main():
    args = a11y.arguments("Checks that Orca speaks Gridmoor's cells as they are selected and played.")
    if not shutil.which("orca"):
        sys.exit("orca_speech.py: missing orca; run scripts/install-deps test")
    puzzle, solution = first_easy_record(os.path.abspath(args.source))
    workdir = tempfile.mkdtemp(prefix="gridmoor-orca-")
    home = os.path.join(workdir, "orca-home")
    os.mkdir(home)
    orca_log = OrcaLog()
    ear = Ear()
    desktop = None
    try:
        desktop = Desktop(workdir, args.scale)
        with open(os.path.join(workdir, "orca-output.txt"), "w") as output:
            desktop.start(["orca", "--disable", "braille", f"--debug-file={orca_log.path}"],
                          {"HOME": home, "SPEECHD_CMD": "/bin/false"}, output)
        ear.wait("Orca to start", lambda: any("ORCA: Startup complete" in line for line in orca_log.lines), 60)
        game = ReadGame(desktop, os.path.abspath(args.game), workdir)
        ear.wait("Orca to speak the game's window", lambda: any(a11y.GAME_TITLE in s for s in orca_log.spoken()))

        # As a player would: Orca's flat review finds the board's first row
        # (a line of its own, read whole), Orca's left click selects its
        # first cell, and the game's own keys play the rest: each empty
        # cell filled with its digit, Right stepping over the givens.
        # The keypad keys are Orca's desktop layout (NumLock off: KP_7 is
        # KP_Home); Orca takes them before the game sees them.
        first = puzzle.index(0)
        heard(orca_log, ear, lambda: game.keys("KP_Home"), "Play Easy Play Medium Play Hard")
        heard(orca_log, ear, lambda: game.keys("KP_Page_Up"),
              cell_name(0, puzzle[0], "given") if puzzle[0] else cell_name(0))
        heard(orca_log, ear, lambda: game.keys("KP_Divide"), cell_name(first))
        cell = first
        for _ in range(puzzle.count(0)):
            heard(orca_log, ear, lambda: game.keys(str(solution[cell])), cell_name(cell, solution[cell], "entered"))
            if cell != len(puzzle) - 1 - puzzle[::-1].index(0):
                cell = arrow_target(puzzle, cell, "Right")
                heard(orca_log, ear, lambda: game.keys("Right"), cell_name(cell))
        # The last digit brings the game's verdict, read by Orca as the box opens.
        ear.wait("Orca to read the verdict", lambda: any(CONGRATULATION in s for s in orca_log.spoken()))
        game.desktop.xdotool("key", "Return")
        close_like_a_person(game)
        log("Orca spoke each cell, its position and its value")
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print("Orca said:\n  " + "\n  ".join(orca_log.spoken()[-20:]), file=sys.stderr)
        return 1
    finally:
        if desktop:
            desktop.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
