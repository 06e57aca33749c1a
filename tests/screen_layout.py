"""The screen's layout as the build wrote it from art/ScreenLayout.h, in
screen-layout.json: scripts find places on the screen by the figures the game
was built with, never by copies of them. The build's tests name the file in
GRIDMOOR_SCREEN_LAYOUT.

Places are (x, y, width, height) in design pixels; a text item is its zone
(x1, x2, y1, y2) and its underline (left, right, y), all ends included.
"""

import json
import os
import sys

VARIABLE = "GRIDMOOR_SCREEN_LAYOUT"


class ScreenLayout:
    def __init__(self, path):
        with open(path) as source:
            figures = json.load(source)
        self.window = tuple(figures["window"])
        self.cells = [tuple(place) for place in figures["cells"]]
        self.picker_squares = [tuple(place) for place in figures["pickerSquares"]]
        # Relative to a cell's top-left.
        self.pencil_digit_spots = [tuple(place) for place in figures["pencilDigitSpots"]]
        self.caption_slot = tuple(figures["captionSlot"])
        self.site_label = tuple(figures["siteLabel"])
        self.items = {name: (tuple(item["zone"]), tuple(item["underline"]))
                      for name, item in figures["items"].items()}

    def press_point(self, item):
        """The middle of an item's zone: where a press on it is aimed."""
        x1, x2, y1, y2 = self.items[item][0]
        return (x1 + x2) // 2, (y1 + y2) // 2

    def underline(self, item):
        return self.items[item][1]


_loaded = None


def layout():
    """The layout named by GRIDMOOR_SCREEN_LAYOUT, read once."""
    global _loaded
    if _loaded is None:
        path = os.environ.get(VARIABLE)
        if not path:
            sys.exit(f"{os.path.basename(sys.argv[0])}: set {VARIABLE} to the build's screen-layout.json")
        try:
            _loaded = ScreenLayout(path)
        except (OSError, ValueError, KeyError, TypeError) as error:
            sys.exit(f"{os.path.basename(sys.argv[0])}: cannot read the screen's layout from {path}: {error}")
    return _loaded
