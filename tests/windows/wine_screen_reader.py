#!/usr/bin/env python3
"""Reads the Windows game under Wine as a screen reader does.

Usage: wine_screen_reader.py --game GRIDMOOR_EXE --client A11Y_CLIENT_EXE --version VERSION --source SOURCE_DIR
                             [--dpi 96|192] [--templates DIR]

Starts the built game in a Wine prefix of its own on a display of its own
(wine_play.py's, at 96 or 192 DPI), waits until its window has settled,
then runs a11y_client.exe in the same prefix: another process that reads
the canvas through MSAA, presses entries and listens for the events, as
NVDA would. The client is told the game's title, the first Easy puzzle's
digits and where the X server shows the client area, in device pixels, so
that every place it reads is judged against the screen, not against the
game's own arithmetic. The client's status is the test's. On a failure the
screen is saved in the working directory as wine-a11y-failure-<dpi>.png.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from wine_play import (SCREENS, Display, Failure, WineGame, first_easy_record, log, make_prefix,  # noqa: E402
                       window_title)

# Every question the client asks crosses processes through Wine's COM.
CLIENT_DEADLINE = 300.0


def main():
    parser = argparse.ArgumentParser(description="Reads Gridmoor for Windows through MSAA under Wine.")
    parser.add_argument("--game", required=True, help="the built gridmoor.exe")
    parser.add_argument("--client", required=True, help="the built a11y_client.exe")
    parser.add_argument("--version", required=True, help="the version the build gave the game")
    parser.add_argument("--source", required=True, help="the source tree, for the bank and the artwork")
    parser.add_argument("--dpi", type=int, choices=sorted(SCREENS), default=96, help="the screen's DPI in Wine")
    parser.add_argument("--templates", help="copy the Wine prefix from the one kept here (wine_prefix.py)")
    args = parser.parse_args()
    missing = [tool for tool in ("wine", "wineboot", "wineserver", "Xvfb", "xdotool", "xwd") if not shutil.which(tool)]
    if missing:
        sys.exit(f"{os.path.basename(sys.argv[0])}: missing {', '.join(missing)}; run scripts/install-deps windows")
    for program in (args.game, args.client):
        if not os.path.isfile(program):
            sys.exit(f"{os.path.basename(sys.argv[0])}: no program at {program}")

    puzzle, _ = first_easy_record(os.path.abspath(args.source))
    workdir = tempfile.mkdtemp(prefix="gridmoor-wine-a11y-")
    display = None
    try:
        display = Display(workdir, args.dpi)
        make_prefix(display, args.dpi, args.templates)
        game = WineGame(display, os.path.abspath(args.game), window_title(args.version), os.path.abspath(args.source),
                        None)
        x, y = game.origin
        _, output = display.wine("wine", os.path.abspath(args.client), "--title", window_title(args.version),
                                 "--givens", "".join(map(str, puzzle)), "--origin", f"{x},{y}",
                                 "--scale", str(game.scale), deadline=CLIENT_DEADLINE)
        print(output, end="", flush=True)
        if game.process.poll() is not None:
            raise Failure(f"the game ended with status {game.process.returncode} while it was read: "
                          f"{open(game.output_path).read()}")
        log("every check passed")
    except Failure as failure:
        picture = f"wine-a11y-failure-{args.dpi}.png"
        try:
            display.grab().save_png(picture)
            print(f"screen at the failure: {os.path.abspath(picture)}")
        except (AttributeError, Failure, OSError, subprocess.SubprocessError):
            pass
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if display:
            display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
