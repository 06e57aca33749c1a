#!/usr/bin/env python3
"""Reads the built game as a screen reader does, over AT-SPI, and plays the
first Easy game to the end that way.

Usage: screen_reader.py --game GAME --source SOURCE_DIR --site-url URL [--scale 2]

The game runs on an X display of its own managed by openbox, inside a
session bus of its own (see a11y.py). What it says is read from its
accessible objects: the canvas's children, one per entry of the screen
shown, with their names, roles, states, extents and actions, and the
events its bridge sends. Entries are pressed with their AT-SPI action;
digits, arrows and Backspace are real key presses through the X server.
Both sides are asynchronous, so every effect is polled for with a deadline.

With --scale 2 the display is a 2x screen (GDK_SCALE=2): extents must stay
in GTK's logical pixels, the game's design pixels.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import a11y  # noqa: E402  first: it moves this script onto a session bus of its own

import os  # noqa: E402
import re  # noqa: E402
import shutil  # noqa: E402
import tempfile  # noqa: E402

import pyatspi  # noqa: E402
from a11y import Ear, ReadGame, has_state, site_label  # noqa: E402
from play import (CONGRATULATION, Desktop, Failure, close_like_a_person, first_easy_record, log,  # noqa: E402
                  window_size)
from screen_layout import layout  # noqa: E402

PUSH, TOGGLE, LINK, LABEL = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_LINK,
                             pyatspi.ROLE_LABEL)
FOCUSED = "object:state-changed:focused"
RENAMED = "object:property-change:accessible-name"
CHECKED = "object:state-changed:checked"
CLOCK = re.compile(r"Time:( \d+ hours?)?( \d+ minutes?)? \d+ seconds?")
# The canvas's children on the game screen: 81 cells, 9 picker squares, the
# game screen's 8 items, the level caption and the clock.
PICKER, ITEMS, CLOCK_CHILD = 81, 90, 99
VISIT_SITE, HELP, PAUSE = ITEMS, ITEMS + 1, ITEMS + 3
GAME_ITEMS = ["Help", "Hint!", "Pause", "Reset", "Play Easy", "Play Medium", "Play Hard"]
HELP_START = "You can choose between Easy, Medium or Hard by clicking on the text"


def cell_name(cell, digit=0, kind="", marks=()):
    row, column = divmod(cell, 9)
    name = f"Row {row + 1}, column {column + 1}, box {row // 3 * 3 + column // 3 + 1}, "
    if digit:
        return name + f"{digit}, {kind}"
    return name + "empty" + (", pencil marks " + " ".join(map(str, marks)) if marks else "")


def arrow_target(puzzle, cell, key):
    """Left and right walk the cells in reading order, up and down the
    column, wrapping at the edges and stepping over the givens."""
    step = {"Right": 1, "Left": -1, "Down": 9, "Up": -9}[key]
    cell = (cell + step) % 81
    while puzzle[cell]:
        cell = (cell + step) % 81
    return cell


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def press(accessible):
    """What a screen reader's "click" does: the entry's one action."""
    action = accessible.queryAction()
    if action.nActions != 1 or action.getName(0) != "click":
        raise Failure(f"{accessible.name!r} has {action.nActions} actions, not one click")
    action.doAction(0)


def readings(game):
    """(name, role) of each child; (None, None) for one gone with a change of screen."""
    return [(child.name, child.getRole()) if child else (None, None) for child in game.children()]


def first_difference(got, wanted):
    for i, (g, w) in enumerate(zip(got, wanted)):
        if g != w:
            return f"child {i} is {g}, expected {w}"
    return f"{len(got)} children, expected {len(wanted)}"


def game_screen(puzzle, site_url, digits=None):
    """The game screen's children but the clock, as (name, role)."""
    digits = digits or puzzle
    cells = [(cell_name(i, digits[i], "given" if puzzle[i] else "entered"), PUSH) for i in range(81)]
    picker = [(f"Pencil mark {k}", TOGGLE) for k in range(1, 10)]
    items = [(site_label(site_url), LINK)] + [(name, PUSH) for name in GAME_ITEMS]
    return cells + picker + items + [("Level: Easy", LABEL)]


def wait_for_screen(game, ear, what, wanted, count):
    """The first children read as wanted, count of them in all."""
    ear.wait(what, lambda: game.canvas.childCount == count and readings(game)[:len(wanted)] == wanted)


def check_board(game, ear, puzzle, site_url):
    if game.app.name != "example.gridmoor.Gridmoor":
        raise Failure(f"the application is named {game.app.name!r}, not after its desktop entry")
    wanted = game_screen(puzzle, site_url)
    ear.wait("the game screen's 100 children", lambda: game.canvas.childCount == 100)
    got = readings(game)
    if got[:99] != wanted:
        raise Failure(f"game screen: {first_difference(got, wanted)}")
    clock = got[CLOCK_CHILD]
    if not (CLOCK.fullmatch(clock[0]) and clock[1] == LABEL):
        raise Failure(f"the clock reads {clock}")
    children = game.children()
    if children[VISIT_SITE].description != site_url + "?ref=pc1":
        raise Failure(f"the visit-site link goes to {children[VISIT_SITE].description!r}")
    for i in range(81):
        actions = children[i].queryAction().nActions
        if actions != (0 if puzzle[i] else 1) or has_state(children[i], pyatspi.STATE_FOCUSABLE) != (actions == 1):
            raise Failure(f"{children[i].name!r} has {actions} actions; only empty cells take a press and focus")
    if any(has_state(square, pyatspi.STATE_SENSITIVE) for square in children[PICKER:ITEMS]):
        raise Failure("the picker is sensitive with no cell selected")

    # Where each cell lies, relative to the canvas, in logical pixels at every scale.
    scale = game.desktop.scale
    if game.desktop.window_size(game.window) != window_size(scale):
        raise Failure(f"the window is {game.desktop.window_size(game.window)} device pixels at scale {scale}")
    left, top, width, height = extents(game.canvas)
    if (width, height) != layout().window:
        raise Failure(f"the canvas is {width} x {height}, expected {layout().window} logical pixels")
    for i, child in enumerate(children[:81]):
        x, y, w, h = extents(child)
        # Fixed here by hand, not read from the layout the game reports them
        # from: a wrong figure there must not move the expectation with it.
        place = (19 + 44 * (i % 9), 76 + 43 * (i // 9), 40, 40)
        if (x - left, y - top, w, h) != place:
            raise Failure(f"{child.name!r} lies at {(x - left, y - top, w, h)} in the canvas, expected {place}")
    log("the board reads as the first Easy puzzle, each cell in its place")


def expect_focus(game, ear, mark, cell):
    """The focus moved to cell since mark: the events and the state."""
    name = cell_name(cell)[:-len("empty")]  # the position, whatever the cell holds
    ear.wait_for_event(f"focus on {name[:-2]}", mark, FOCUSED,
                       lambda h: h.detail == 1 and (h.source or "").startswith(name))
    ear.wait_for_event(f"the active descendant {name[:-2]}", mark, "object:active-descendant-changed",
                       lambda h: h.source == "Gridmoor" and (h.target or "").startswith(name))
    focused = [child.name for child in game.children()[:81] if has_state(child, pyatspi.STATE_FOCUSED)]
    if len(focused) != 1 or not focused[0].startswith(name):
        raise Failure(f"focused cells: {focused}, expected only {name}")


def expect_name(game, ear, mark, cell, wanted):
    ear.wait_for_event(f"the name {wanted!r}", mark, RENAMED, lambda h: h.source == wanted)
    if game.children()[cell].name != wanted:
        raise Failure(f"cell {cell} reads {game.children()[cell].name!r} after the event, expected {wanted!r}")


def check_selection_and_keys(game, ear, puzzle, solution):
    cell = puzzle.index(0)
    mark = len(ear.heard)
    press(game.children()[cell])
    expect_focus(game, ear, mark, cell)
    if not all(has_state(square, pyatspi.STATE_SENSITIVE) for square in game.children()[PICKER:ITEMS]):
        raise Failure("the picker is not sensitive with a cell selected")

    mark = len(ear.heard)
    game.keys(str(solution[cell]))
    expect_name(game, ear, mark, cell, cell_name(cell, solution[cell], "entered"))

    for key in ("Right", "Left"):
        mark = len(ear.heard)
        game.keys(key)
        cell = arrow_target(puzzle, cell, key)
        expect_focus(game, ear, mark, cell)
    mark = len(ear.heard)
    game.keys("BackSpace")
    expect_name(game, ear, mark, cell, cell_name(cell))
    mark = len(ear.heard)
    game.keys("Down")
    cell = arrow_target(puzzle, cell, "Down")
    expect_focus(game, ear, mark, cell)

    # A pencil mark set and taken away through the picker.
    square = game.children()[PICKER + 2]
    for checked, marks in ((True, [3]), (False, [])):
        mark = len(ear.heard)
        press(square)
        expect_name(game, ear, mark, cell, cell_name(cell, marks=marks))
        ear.wait_for_event(f"Pencil mark 3 {'' if checked else 'un'}checked", mark, CHECKED,
                           lambda h: h.source == "Pencil mark 3" and h.detail == int(checked))
        if has_state(square, pyatspi.STATE_CHECKED) != checked:
            raise Failure(f"Pencil mark 3 is {'not ' if checked else ''}checked after the event")
    log("selection, typing, arrows, Backspace and the picker all heard")


def check_other_screens(game, ear, puzzle, site_url):
    before = readings(game)[:CLOCK_CHILD]
    mark = len(ear.heard)
    press(game.children()[PAUSE])
    wait_for_screen(game, ear, "the paused screen alone", [("Game paused", PUSH)], 1)
    notice = game.children()[0]
    if notice.description != "Please click anywhere to continue" or not has_state(notice, pyatspi.STATE_FOCUSED):
        raise Failure(f"the paused notice is not focused or says {notice.description!r}")
    ear.wait_for_event("focus on the paused notice", mark, FOCUSED,
                       lambda h: h.detail == 1 and h.source == "Game paused")
    if not ear.since(mark, "object:children-changed:remove"):
        raise Failure("the board's children left without a children-changed event")
    press(notice)
    wait_for_screen(game, ear, "the board again after the pause", before, 100)

    mark = len(ear.heard)
    press(game.children()[HELP])
    ear.wait("the help page", lambda: [r for _, r in readings(game)] == [PUSH, LINK, LABEL])
    back, updates, text = game.children()
    got = [(back.name, back.getRole()), (updates.name, updates.getRole()), updates.description]
    if got != [("Back to Game", PUSH), ("Check for Updates", LINK), site_url + "?updatever=1.0"]:
        raise Failure(f"the help page's items read {got}")
    if not text.name.startswith(HELP_START) or not has_state(text, pyatspi.STATE_FOCUSED):
        raise Failure(f"the help text is not focused or reads {text.name[:80]!r}...")
    ear.wait_for_event("focus on the help text", mark, FOCUSED, lambda h: h.detail == 1 and h.source == text.name)
    press(back)
    wait_for_screen(game, ear, "the board again after the help page", before, 100)
    log("the paused screen, the help page and the way back all read")


def clock_events(ear):
    return [h for h in ear.heard if h.type == RENAMED and CLOCK.fullmatch(h.source or "")]


def check_clock_is_silent(game, ear):
    """The clock reads the time when asked but never speaks by itself."""
    clock = game.children()[CLOCK_CHILD]
    seen = []

    def ticked():
        if not seen or seen[-1] != clock.name:
            seen.append(clock.name)
        return len(seen) >= 4

    ear.wait("three ticks of the clock", ticked)
    if not any(h.type == RENAMED for h in ear.heard):
        raise Failure("no name change heard at all: the ear is deaf, its silence means nothing")
    if clock_events(ear):
        raise Failure(f"the clock announced itself: {clock_events(ear)[:3]}")
    log(f"the clock read {seen[0]!r} to {seen[-1]!r} and said nothing")


def message_box(game):
    for window in game.app:
        if window and window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            labels = pyatspi.findAllDescendants(window, lambda a: a.getRole() == LABEL)
            return window, [label.name for label in labels]
    return None, []


def finish_game(game, ear, puzzle, solution, site_url):
    open_cells = [i for i in range(81) if puzzle[i] == 0]
    for cell in open_cells:
        child = game.children()[cell]
        if not has_state(child, pyatspi.STATE_FOCUSED):
            press(child)
            ear.wait(f"{cell_name(cell)} focused", lambda: has_state(child, pyatspi.STATE_FOCUSED))
        mark = len(ear.heard)
        game.keys(str(solution[cell]))
        if cell != open_cells[-1]:  # the last digit brings up a modal box
            expect_name(game, ear, mark, cell, cell_name(cell, solution[cell], "entered"))

    ear.wait("the result message box", lambda: message_box(game)[0] is not None)
    box, texts = message_box(game)
    if CONGRATULATION not in texts:
        raise Failure(f"the message box says {texts}")
    ear.wait("the message box to be active", lambda: has_state(box, pyatspi.STATE_ACTIVE))
    game.desktop.xdotool("key", "Return")
    ear.wait("the message box to close", lambda: message_box(game)[0] is None)
    wait_for_screen(game, ear, "the solved board", game_screen(puzzle, site_url, solution), 100)
    log("the whole game played by screen reader and keys, and the box answered")


def main():
    args = a11y.arguments("Reads Gridmoor as a screen reader does and plays its first Easy game that way.")
    puzzle, solution = first_easy_record(os.path.abspath(args.source))
    workdir = tempfile.mkdtemp(prefix="gridmoor-reader-")
    ear = Ear()
    desktop = None
    try:
        desktop = Desktop(workdir, args.scale)
        game = ReadGame(desktop, os.path.abspath(args.game), workdir)
        check_board(game, ear, puzzle, args.site_url)
        check_selection_and_keys(game, ear, puzzle, solution)
        check_clock_is_silent(game, ear)
        check_other_screens(game, ear, puzzle, args.site_url)
        finish_game(game, ear, puzzle, solution, args.site_url)
        if clock_events(ear):
            raise Failure(f"the clock announced itself: {clock_events(ear)[:3]}")
        close_like_a_person(game)
        log(f"the game closed cleanly; {len(ear.heard)} events heard, none from the clock")
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if desktop:
            desktop.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
