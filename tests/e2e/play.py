#!/usr/bin/env python3
"""Plays the first Easy game of the built program with real input.

Usage: play.py --game GAME --source SOURCE_DIR --site-url URL [--shots DIR] [--scale 2]

Starts the game on an X display of its own (Xvfb) managed by openbox, as on
a player's desktop, and drives it with xdotool: real pointer moves, button
presses and key presses that travel through the X server and GTK like a
person's. Each effect is read back from the screen (xwd) and compared with
the committed artwork, polling until it shows or a deadline passes.

Why a window manager: a player has one, and it moves the keyboard focus
to each message box and back to the game when the box closes. The test
never focuses a window itself: it checks that the game is the active
window when it opens, and that keys typed after each box reach the board
with no click in between.

The message boxes are told apart by their words, which are read over
AT-SPI: the script runs on a session bus of its own (a11y.py).

The web links are caught by a stub browser: a desktop entry made the
default handler for http and https in a private XDG configuration, so the
game's real launch path runs and the URL lands in a file.

With --scale 2 the display is a 2x screen (GDK_SCALE=2): the window is
1280 x 960 device pixels and shows the 2x pictures of art/*@2x.png. Layout
stays in the game's 640 x 480 logical pixels; every point moved to or read
is converted to device pixels, where the X server and xdotool work.

Where things stand comes from the build's screen-layout.json, named by
GRIDMOOR_SCREEN_LAYOUT (the build's tests set it; see screen_layout.py).

With --shots, a PNG of the screen is saved after every step. On a failure
the last screen is saved in the working directory as e2e-failure.png, or
e2e-failure-2x.png at scale 2 so that runs side by side keep both.
"""

import argparse
import ctypes
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from screen_layout import layout  # noqa: E402
from virtual_display import DisplayError, VirtualDisplay, end_processes  # noqa: E402

DEADLINE = 20.0  # seconds for any one effect; generous for a loaded machine
SCREENS = {1: (800, 600), 2: (2560, 1600)}  # device pixels of the display at each scale
NEUTRAL = (430, 470)  # over no item, cell or picker square


class Failure(Exception):
    pass


def log(message):
    print(f"[{time.monotonic() - START:6.1f}s] {message}", flush=True)


START = time.monotonic()

# ---------------------------------------------------------------- pictures


class Picture:
    """An RGB picture as three planes of bytes, row-major."""

    def __init__(self, width, height, red, green, blue):
        self.width, self.height = width, height
        self.planes = (red, green, blue)

    def rgb(self, x, y):
        i = y * self.width + x
        return tuple(plane[i] for plane in self.planes)

    def crop(self, x0, y0, width, height):
        planes = []
        for plane in self.planes:
            rows = [plane[(y0 + y) * self.width + x0:(y0 + y) * self.width + x0 + width] for y in range(height)]
            planes.append(b"".join(rows))
        return Picture(width, height, *planes)

    def save_png(self, path):
        interleaved = bytearray(self.width * self.height * 3)
        for channel, plane in enumerate(self.planes):
            interleaved[channel::3] = plane
        stride = self.width * 3
        raw = b"".join(b"\x00" + bytes(interleaved[y * stride:(y + 1) * stride]) for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                      chunk(b"IEND", b""))


def load_xpm(path):
    """The committed artwork, decoded: every colour is a plain #RRGGBB."""
    text = open(path, encoding="ascii").read()
    strings = [s.replace('\\"', '"').replace("\\\\", "\\") for s in re.findall(r'"((?:[^"\\]|\\.)*)"', text)]
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, fields = line[:per_pixel], line[per_pixel:].split()
        value = fields[fields.index("c") + 1]
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            raise Failure(f"{path}: colour {value!r} is not #RRGGBB")
        palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    planes = [bytearray(width * height) for _ in range(3)]
    for y, row in enumerate(strings[1 + colours:1 + colours + height]):
        for x in range(width):
            r, g, b = palette[row[x * per_pixel:(x + 1) * per_pixel]]
            i = y * width + x
            planes[0][i], planes[1][i], planes[2][i] = r, g, b
    return Picture(width, height, *(bytes(p) for p in planes))


PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def paeth(left, up, up_left):
    estimate = left + up - up_left
    near_left, near_up, near_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if near_left <= near_up and near_left <= near_up_left:
        return left
    return up if near_up <= near_up_left else up_left


def unfilter(kind, line, previous, path):
    """Undoes one scan line's filter in place; 3 bytes a pixel."""
    if kind == 0:
        return
    if kind == 2:
        line[:] = bytes((a + b) & 0xFF for a, b in zip(line, previous))
        return
    if kind not in (1, 3, 4):
        raise Failure(f"{path}: unknown filter type {kind}")
    for i in range(len(line)):
        left = line[i - 3] if i >= 3 else 0
        if kind == 1:
            line[i] = (line[i] + left) & 0xFF
        elif kind == 3:
            line[i] = (line[i] + (left + previous[i]) // 2) & 0xFF
        else:
            up_left = previous[i - 3] if i >= 3 else 0
            line[i] = (line[i] + paeth(left, previous[i], up_left)) & 0xFF


def load_png(path):
    """A committed 2x picture, decoded. Only what artgen writes is read:
    8-bit RGB, not interlaced; anything else is refused, not guessed at."""
    data = open(path, "rb").read()
    if data[:8] != PNG_SIGNATURE:
        raise Failure(f"{path}: not a PNG file")
    header, compressed, at = None, [], 8
    while True:
        if at + 12 > len(data):
            raise Failure(f"{path}: ends before its IEND chunk")
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise Failure(f"{path}: {kind.decode('latin-1')} chunk fails its CRC")
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
        elif kind == b"IEND":
            break
        elif not kind[0] & 0x20:  # a critical chunk this reader does not know, such as a palette
            raise Failure(f"{path}: unexpected {kind.decode('latin-1')} chunk")
    if header is None:
        raise Failure(f"{path}: no IHDR chunk")
    width, height, depth, colour_type, compression, filter_method, interlace = header
    if (depth, colour_type, compression, filter_method, interlace) != (8, 2, 0, 0, 0):
        raise Failure(f"{path}: {depth}-bit, colour type {colour_type}, interlace {interlace}; "
                      "expected 8-bit RGB, not interlaced")
    raw = zlib.decompress(b"".join(compressed))
    stride = 3 * width
    if len(raw) != height * (stride + 1):
        raise Failure(f"{path}: {len(raw)} bytes of scan lines for {width} x {height}")
    pixels = bytearray()
    previous = bytes(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = bytearray(raw[start + 1:start + 1 + stride])
        unfilter(raw[start], line, previous, path)
        pixels += line
        previous = line
    return Picture(width, height, bytes(pixels[0::3]), bytes(pixels[1::3]), bytes(pixels[2::3]))


def differing(a, b, x0, y0, x1, y1, ax=0, ay=0, tolerance=60, scale=1):
    """Pixels of a's box x0..x1, y0..y1 (inclusive) that differ from b's box
    at the same place shifted by (ax, ay) in any channel by more than tolerance.
    The box and shift are logical; pictures and the count are in device pixels."""
    x0, y0, x1, y1 = x0 * scale, y0 * scale, x1 * scale + scale - 1, y1 * scale + scale - 1
    ax, ay = ax * scale, ay * scale
    count = 0
    for y in range(y0, y1 + 1):
        # Rows that match byte for byte, most of them, need no pixel loop.
        if all(pa[y * a.width + x0:y * a.width + x1 + 1] ==
               pb[(y + ay) * b.width + x0 + ax:(y + ay) * b.width + x1 + ax + 1]
               for pa, pb in zip(a.planes, b.planes)):
            continue
        for x in range(x0, x1 + 1):
            pa, pb = a.rgb(x, y), b.rgb(x + ax, y + ay)
            if max(abs(pa[c] - pb[c]) for c in range(3)) > tolerance:
                count += 1
    return count


def count_differences(a, b, skip_rows=()):
    """Pixels that differ at all between two pictures of the same size,
    leaving out the rows in skip_rows."""
    count = 0
    for y in range(a.height):
        if y in skip_rows:
            continue
        rows = [plane[y * a.width:(y + 1) * a.width] for plane in a.planes + b.planes]
        if rows[:3] != rows[3:]:
            count += sum(1 for x in range(a.width) if any(rows[c][x] != rows[c + 3][x] for c in range(3)))
    return count


def dark(pixel, limit=60):
    return max(pixel) < limit


def dark_at(picture, x, y, scale):
    """Whether the logical pixel (x, y) is dark in every device pixel of it:
    a 1-pixel line must come out as a crisp scale-wide one."""
    return all(dark(picture.rgb(scale * x + dx, scale * y + dy)) for dx in range(scale) for dy in range(scale))


# ---------------------------------------------------------------- the display


class Desktop:
    """A display of its own with openbox; at scale 2 a 2x screen, whose GTK
    programs draw at twice their logical size."""

    def __init__(self, workdir, scale=1, screen=None, window_manager=True):
        self.workdir = workdir
        self.scale = scale
        self.processes = []
        self.display = None
        screen = screen or SCREENS[scale]
        try:
            self.server = VirtualDisplay(scale, screen, window_manager)
        except DisplayError as error:
            raise Failure(str(error))
        self.env = self.server.env()
        log(f"display {self.server.display}, {screen[0]} x {screen[1]}, "
            f"{'openbox' if window_manager else 'no window manager'}")
        try:
            self.connect()
        except Failure:
            self.server.stop()
            raise

    def connect(self):
        """A connection of the test's own to the X server, for what xdotool
        cannot tell: where windows are, and the close a window manager asks."""
        c = ctypes
        self.x11 = c.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = c.c_void_p
        self.x11.XOpenDisplay.argtypes = [c.c_char_p]
        self.x11.XDefaultRootWindow.restype = c.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [c.c_void_p]
        self.x11.XTranslateCoordinates.argtypes = [
            c.c_void_p, c.c_ulong, c.c_ulong, c.c_int, c.c_int, c.POINTER(c.c_int), c.POINTER(c.c_int),
            c.POINTER(c.c_ulong)]
        self.x11.XGetGeometry.argtypes = [c.c_void_p, c.c_ulong, c.POINTER(c.c_ulong)] + \
            [c.POINTER(c.c_int)] * 2 + [c.POINTER(c.c_uint)] * 4
        self.x11.XInternAtom.restype = c.c_ulong
        self.x11.XInternAtom.argtypes = [c.c_void_p, c.c_char_p, c.c_int]
        self.x11.XSendEvent.argtypes = [c.c_void_p, c.c_ulong, c.c_int, c.c_long, c.c_void_p]
        self.x11.XFlush.argtypes = [c.c_void_p]
        self.x11.XCloseDisplay.argtypes = [c.c_void_p]
        # Xlib's own handler ends the process on an error, such as asking
        # after the window of a game that has just ended; note it instead.
        self.x11_errors = []
        handler_type = c.CFUNCTYPE(c.c_int, c.c_void_p, c.c_void_p)
        self.error_handler = handler_type(lambda display, event: self.x11_errors.append(event) or 0)
        self.x11.XSetErrorHandler.argtypes = [handler_type]
        self.x11.XSetErrorHandler.restype = c.c_void_p
        self.x11.XSetErrorHandler(self.error_handler)
        self.display = self.x11.XOpenDisplay(self.env["DISPLAY"].encode())
        if not self.display:
            raise Failure("cannot connect to the display")

    def start(self, argv, env, output, stdin=None):
        process = subprocess.Popen(argv, env=dict(self.env, **env), stdin=stdin, stdout=output,
                                   stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                                timeout=30)
        return result.stdout.split()

    def window_origin(self, window):
        """Where a window's top-left is on the screen now, asked of the X server."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x11_errors.clear()
        root = self.x11.XDefaultRootWindow(self.display)
        on_screen = self.x11.XTranslateCoordinates(self.display, int(window), root, 0, 0, ctypes.byref(x),
                                                   ctypes.byref(y), ctypes.byref(child))
        if not on_screen or self.x11_errors:
            raise Failure(f"window {window} is not on the screen")
        return x.value, y.value

    def window_size(self, window):
        """A window's width and height in device pixels, asked of the X server."""
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        self.x11_errors.clear()
        found = self.x11.XGetGeometry(self.display, int(window), ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                      ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                                      ctypes.byref(depth))
        if not found or self.x11_errors:
            raise Failure(f"window {window} has no geometry")
        return width.value, height.value

    def grab(self, window=None):
        """The whole screen, or one window, as the X server holds it now."""
        which = ["-id", str(window)] if window else ["-root"]
        data = subprocess.run(["xwd", *which, "-silent"], env=self.env, capture_output=True, check=True,
                              timeout=30).stdout
        header = struct.unpack(">25I", data[:100])
        (header_size, _, _, _, width, height, _, byte_order, _, _, _, bits_per_pixel, bytes_per_line, _,
         red_mask, _, blue_mask) = header[:17]
        colour_count = header[19]
        # Depth 24 comes packed in three bytes a pixel or padded to four,
        # depending on the visual xwd is handed.
        size = bits_per_pixel // 8
        if size not in (3, 4) or red_mask != 0xFF0000 or blue_mask != 0xFF:
            raise Failure(f"unexpected screen format: {bits_per_pixel} bits, masks {red_mask:x}/{blue_mask:x}")
        pixels = data[header_size + 12 * colour_count:]
        rows = b"".join(pixels[y * bytes_per_line:y * bytes_per_line + size * width] for y in range(height))
        # Least significant byte first: blue, green, red (and a pad byte).
        order = (2, 1, 0) if byte_order == 0 else (size - 3, size - 2, size - 1)
        return Picture(width, height, *(rows[offset::size] for offset in order))

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None
        end_processes(self.processes)
        self.server.stop()


def wait_until(what, condition, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while not condition():
        if time.monotonic() > end:
            raise Failure(f"timed out after {deadline:.0f} s waiting for {what}")
        time.sleep(0.05)


# ---------------------------------------------------------------- the game


def cell_rect(i):
    return layout().cells[i][:2]


def picker_rect(k):
    return layout().picker_squares[k][:2]


def window_size(scale):
    """The client area in device pixels."""
    width, height = layout().window
    return width * scale, height * scale


class Game:
    def prepare(self, desktop, source_dir, shots_dir):
        """What every way of starting the game shares: the desktop, and the
        committed pictures the screen is judged against, at its scale."""
        self.desktop = desktop
        self.scale = desktop.scale
        self.shots_dir = shots_dir
        self.shot_number = 0
        self.last_screen = None
        art = os.path.join(source_dir, "art")

        def picture(name):
            if self.scale == 1:
                return load_xpm(os.path.join(art, f"{name}.xpm"))
            return load_png(os.path.join(art, f"{name}@{self.scale}x.png"))

        self.background = picture("bg")
        self.paused_screen = picture("paused-bg")
        self.help_page = picture("help")
        self.easy_caption = picture("easy-level")
        for which in (self.background, self.paused_screen, self.help_page):
            if (which.width, which.height) != window_size(self.scale):
                raise Failure(f"a screen picture is {which.width} x {which.height} at scale {self.scale}")

    def __init__(self, desktop, executable, source_dir, home, shots_dir):
        self.prepare(desktop, source_dir, shots_dir)
        env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CACHE_HOME": os.path.join(home, "cache")}
        self.output_path = os.path.join(home, "game-output.txt")
        with open(self.output_path, "w") as output:
            self.process = desktop.start([executable], env, output)
        self.window = None

        def found():
            ids = desktop.xdotool("search", "--onlyvisible", "--name", r"^Gridmoor - Version 1\.0$")
            self.window = ids[0] if ids else None
            return self.window is not None

        wait_until("the game window", found)
        self.origin = None
        wait_until("the game window to settle and show its background", self.locate)
        size = desktop.window_size(self.window)
        if size != window_size(self.scale):
            raise Failure(f"the window is {size[0]} x {size[1]} device pixels at scale {self.scale}")
        log(f"game window {self.window}, {size[0]} x {size[1]}, client area at {self.origin}")

    def locate(self):
        """Finds the client area's top-left on the screen. The window moves
        once after it opens (centred again with its decorations), so the place
        counts only when it is the same twice and the artwork shows there."""
        origin = self.desktop.window_origin(self.window)
        settled = origin == self.origin
        self.origin = origin
        return settled and self.differing(self.screen(), self.background, 0, 0, 80, 60, tolerance=0) == 0

    # What is on the screen now, as the client area in device pixels. The
    # place is asked for each time: on a loaded machine the move after
    # opening can come after the window has already stood still and painted.
    def screen(self):
        self.origin = self.desktop.window_origin(self.window)
        whole = self.desktop.grab()
        self.last_screen = whole
        return whole.crop(self.origin[0], self.origin[1], *window_size(self.scale))

    def wait_for(self, what, condition):
        state = {}

        def check():
            state["screen"] = self.screen()
            return condition(state["screen"])

        wait_until(what, check)
        log(f"saw {what}")
        self.save_step(what)
        return state["screen"]

    def save_step(self, what):
        if self.shots_dir and self.last_screen:
            self.shot_number += 1
            name = re.sub(r"[^a-z0-9]+", "-", what.lower()).strip("-")[:60]
            self.last_screen.save_png(os.path.join(self.shots_dir, f"{self.shot_number:02d}-{name}.png"))

    # Input. A pointer that jumps and moves again at once can lose the second
    # motion, so every move is two moves a little apart. A logical point is
    # aimed at the middle of its device pixels.
    def move(self, x, y):
        for px, py in ((x - 2, y - 1), (x, y)):
            self.desktop.xdotool("mousemove", "--window", self.window, self.scale * px + self.scale // 2,
                                 self.scale * py + self.scale // 2)

    def click(self):
        self.desktop.xdotool("click", "1")

    def keys(self, *names):
        self.desktop.xdotool("key", "--delay", "40", *names)

    def active_window(self):
        ids = self.desktop.xdotool("getactivewindow")
        return ids[0] if ids else None

    # Reading the game screen, at logical points. Cells that show nothing
    # look exactly like the background, so every check compares with it. A
    # mark covers scale x scale device pixels for each logical one, so the
    # counts of differing pixels grow by that much.
    def differing(self, screen, picture, *box, **options):
        return differing(screen, picture, *box, scale=self.scale, **options)

    def shows_paused_screen(self, screen):
        """The paused picture, but for the site label's rows, where the game
        draws the label of its own build under the veil: veiled ink there."""
        x, y, width, height = layout().site_label
        label_rows = range(y * self.scale, (y + height) * self.scale)
        veiled_ink = (85, 85, 85)
        return count_differences(screen, self.paused_screen, label_rows) == 0 and any(
            screen.rgb(px, py) == veiled_ink for py in label_rows
            for px in range(x * self.scale, (x + width) * self.scale))

    def shows_digit(self, screen, cell):
        x, y = cell_rect(cell)
        return self.differing(screen, self.background, x + 12, y + 8, x + 32, y + 30) >= 8 * self.scale**2

    def shows_pencil_mark(self, screen, cell, k):
        x, y = cell_rect(cell)
        dx, dy = layout().pencil_digit_spots[k][:2]
        x, y = x + dx, y + dy
        return self.differing(screen, self.background, x, y, x + 8, y + 9) >= 3 * self.scale**2

    def all_dark(self, screen, points):
        return all(dark_at(screen, x, y, self.scale) for x, y in points)

    def cell_hovered(self, screen, cell):
        x, y = cell_rect(cell)
        return self.all_dark(screen, ((x + 20, y), (x, y + 20), (x + 39, y + 20)))

    def picker_hovered(self, screen, k):
        x, y = picker_rect(k)
        return self.all_dark(screen, ((x + 14, y + 2), (x + 2, y + 14)))

    def bar_under(self, screen, cell):
        x, y = cell_rect(cell)
        return self.all_dark(screen, [(x + dx, y + dy) for dx in (11, 20, 29) for dy in (35, 36)])

    def underlined(self, screen, x1, x2, y, picture=None):
        picture = picture or self.background
        inside = [(x, y) for x in range(x1 + 2, x2 - 1)]
        return self.all_dark(screen, inside) and not self.all_dark(picture, inside)

    def caption_is_easy(self, screen):
        x, y, width, height = layout().caption_slot
        return self.differing(screen, self.easy_caption, x, y, x + width - 1, y + height - 1, -x, -y,
                              tolerance=8) == 0

    def top_bar_plain(self, screen):
        """The level items above the board, down to the row above its
        frame: plain background unless hovered."""
        width = layout().window[0]
        board_top = layout().cells[0][1]
        return self.differing(screen, self.background, 0, 0, width - 1, board_top - 2, tolerance=0) == 0

    def differs_from_help_page(self, screen):
        return count_differences(screen, self.help_page) > 10000 * self.scale**2

    # Steps made of the above.
    def underline_rows(self, screen, x1, x2, y):
        """Device rows near logical row y that are dark all along the
        underline: where a line drawn a little off its place went."""
        inside = range(self.scale * (x1 + 2), self.scale * (x2 - 1))
        near = range(self.scale * (y - 1), self.scale * (y + 2))
        return [row for row in near if all(dark(screen.rgb(x, row)) for x in inside)]

    def press_item(self, name, item, picture=None):
        """Presses the layout's text item once its hover shows."""
        self.move(*layout().press_point(item))
        underline = layout().underline(item)
        try:
            self.wait_for(f"{name} underlined", lambda s: self.underlined(s, *underline, picture=picture))
        except Failure as failure:
            rows = self.underline_rows(self.screen(), *underline)
            wanted = [self.scale * underline[2] + i for i in range(self.scale)]
            raise Failure(f"{failure}: device rows {wanted} should be dark, dark rows near them: {rows}") from None
        self.click()

    def select_cell(self, cell):
        x, y = cell_rect(cell)
        self.move(x + 20, y + 20)
        self.wait_for(f"the hover box on cell {cell}", lambda s: self.cell_hovered(s, cell))
        self.click()
        self.wait_for(f"the selection bar under cell {cell}", lambda s: self.bar_under(s, cell))

    def wait_for_box(self, what):
        """The message box that has just opened: the window manager makes it the active window."""
        box = {}

        def opened():
            active = self.active_window()
            if active and active != self.window:
                box["id"] = active
                return True
            return False

        wait_until(what, opened)

        def painted():
            inside = self.desktop.grab(box["id"])
            return len(set(inside.planes[0])) > 1

        wait_until(f"{what} to be painted", painted)
        inside = self.desktop.grab(box["id"])
        log(f"saw {what} (window {box['id']}, {inside.height} pixels high)")
        self.screen()
        self.save_step(what)
        # The box has a visual of its own, which a grab of the root window
        # shows black; keep its picture too.
        if self.shots_dir:
            inside.save_png(os.path.join(self.shots_dir, f"{self.shot_number:02d}-box.png"))
        return box["id"], inside.height

    def wait_for_box_gone(self):
        # The window manager hands the focus back once the box has gone.
        wait_until("the box to close and the game to be active again", lambda: self.active_window() == self.window)


def first_easy_record(source_dir):
    """The record the game deals first: record rand() % 10000 of the Easy bank,
    with the C library's rand() never seeded, as in the game."""
    draw = ctypes.CDLL(None).rand()
    with open(os.path.join(source_dir, "puzzles", "easy.bank"), encoding="ascii") as bank:
        line = bank.read().split()[draw % 10000]
    return [int(c) for c in line[:81]], [int(c) for c in line[81:]]


def play(game, puzzle, solution, urls_file):
    open_cells = [i for i in range(81) if puzzle[i] == 0]
    game.move(*NEUTRAL)
    screen = game.wait_for("the first Easy puzzle's givens", lambda s: all(
        game.shows_digit(s, i) == (puzzle[i] != 0) for i in range(81)))
    if not game.caption_is_easy(screen):
        raise Failure("the level caption is not Easy")
    if not game.top_bar_plain(screen):
        raise Failure("the level items above the board differ from the background picture")
    if game.active_window() != game.window:
        raise Failure("the game window does not have the focus when it opens")

    # The two web links, each on its own screen.
    game.press_item("the visit-site link", "visitSite")
    wait_until("the visit page to open", lambda: os.path.exists(urls_file))
    game.press_item("Help", "help")
    game.move(*NEUTRAL)
    game.wait_for("the help page", lambda s: count_differences(s, game.help_page) == 0)
    game.press_item("Check for Updates", "checkUpdates", game.help_page)
    wait_until("the update page to open", lambda: len(open(urls_file).read().split()) == 2)
    game.press_item("Back to Game", "backToGame", game.help_page)
    game.move(*NEUTRAL)
    game.wait_for("the game screen again", lambda s: game.differs_from_help_page(s) and
                  game.shows_digit(s, [i for i in range(81) if puzzle[i]][0]))

    # A digit typed into a cell.
    a, b, c = open_cells[:3]
    game.select_cell(a)
    game.keys(str(solution[a]))
    game.wait_for(f"{solution[a]} in cell {a}", lambda s: game.shows_digit(s, a))

    # A pencil mark.
    mark = 4
    game.select_cell(b)
    x, y = picker_rect(mark)
    game.move(x + 12, y + 12)
    game.wait_for(f"the hover box on picker square {mark}", lambda s: game.picker_hovered(s, mark))
    game.click()
    game.wait_for(f"pencil mark {mark + 1} in cell {b}", lambda s: game.shows_pencil_mark(s, b, mark))

    # Pause, then a press anywhere resumes.
    game.press_item("Pause", "pause")
    game.wait_for("the paused screen", game.shows_paused_screen)
    game.move(*cell_rect(40))
    game.click()
    game.wait_for("the game screen after the pause", lambda s: game.shows_digit(s, a) and
                  game.shows_pencil_mark(s, b, mark))

    # The leave-game question, answered No, then closed with Escape. Each
    # time the board stays, and the keyboard comes back to the game.
    for answer, keys in (("alt+n", [str(solution[b])]), ("Escape", ["Right", str(solution[c])])):
        game.press_item("Play Medium", "playMedium")
        box, _ = game.wait_for_box(f"the leave-game question (to answer with {answer})")
        if box not in game.desktop.xdotool("search", "--onlyvisible", "--name", "^Leave game$"):
            raise Failure("the box that opened is not the leave-game question")
        game.keys(answer)
        game.wait_for_box_gone()
        if box in game.desktop.xdotool("search", "--onlyvisible", "--name", "^Leave game$"):
            raise Failure("the leave-game question is still open")
        game.keys(*keys)
        filled = b if answer == "alt+n" else c
        screen = game.wait_for(f"cell {filled} typed into after the box", lambda s: game.shows_digit(s, filled))
        if not (game.caption_is_easy(screen) and game.shows_digit(screen, a)):
            raise Failure("the game changed although the player kept it")

    # The rest of the board, with the arrow keys jumping over the givens. The
    # last cell gets a wrong digit first: the board is full and the game says
    # it is not correct; then the right one completes it.
    rest = open_cells[3:]
    game.select_cell(rest[0])
    keys = []
    for cell in rest[:-1]:
        keys += [str(solution[cell]), "Right"]
    last = rest[-1]
    wrong = solution[last] % 9 + 1
    game.keys(*keys, str(wrong))
    game.wait_for_box("the not-correct notice")
    expect_box_words(NOT_CORRECT)
    game.keys("Return")
    game.wait_for_box_gone()
    game.keys(str(solution[last]))
    game.wait_for_box("the congratulation")
    expect_box_words(CONGRATULATION)
    game.keys("Return")
    game.wait_for_box_gone()
    game.move(*NEUTRAL)
    game.wait_for("the solved board", lambda s: all(game.shows_digit(s, i) for i in range(81)))

    urls = open(urls_file).read().split()
    return urls


NOT_CORRECT = "Unfortunately the puzzle is not correct."
CONGRATULATION = "Congratulations, the puzzle is correct!"


def box_words():
    """The words of each message box the game shows, as its accessible
    labels give them (needs the private session bus of a11y.py)."""
    import pyatspi
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if not app or "gridmoor" not in (app.name or "").lower():
            continue
        for window in app:
            if window and window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                labels = pyatspi.findAllDescendants(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
                found.append(" ".join(label.name for label in labels))
    return found


def expect_box_words(words):
    """A box of the game's says these words; both sides are asynchronous,
    so it is polled for."""
    seen = []

    def said():
        seen[:] = box_words()
        return any(words in text for text in seen)

    try:
        wait_until(f'a box that says "{words}"', said)
    except Failure as failure:
        raise Failure(f"{failure}; the boxes say {seen}") from None
    log(f'the box says "{words}"')


def e2e_arguments(description, with_scale=False):
    """The command line every end-to-end script takes, once the tools it
    drives the desktop with are known to be there."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--game", required=True, help="the built game")
    parser.add_argument("--source", required=True, help="the source tree, for the artwork and the bank")
    parser.add_argument("--site-url", required=True, help="the SiteUrl the game was built with")
    parser.add_argument("--shots", help="save a PNG of the screen after every step here")
    if with_scale:
        parser.add_argument("--scale", type=int, choices=sorted(SCREENS), default=1,
                            help="the display's content scale (GDK_SCALE)")
    args = parser.parse_args()
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "xwd") if not shutil.which(tool)]
    if missing:
        sys.exit(f"{os.path.basename(sys.argv[0])}: missing {', '.join(missing)}; run scripts/install-deps test")
    return args, os.path.abspath(args.game), os.path.abspath(args.source)


def site_urls(site_url):
    """What the visit-site link and the check-for-updates link open, in that order."""
    return [site_url + "?ref=pc1", site_url + "?updatever=1.0"]


def close_like_a_person(game):
    """The window manager asks the window to close; the game must end, with status 0."""
    game.keys("alt+F4")
    try:
        status = game.process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        raise Failure("the game did not end when its window was closed")
    if status != 0:
        raise Failure(f"the game ended with status {status}: {open(game.output_path).read()}")


def main():
    args, executable, source_dir = e2e_arguments("Plays Gridmoor's first Easy game with real input.",
                                                 with_scale=True)
    shots_dir = os.path.abspath(args.shots) if args.shots else None
    if shots_dir:
        os.makedirs(shots_dir, exist_ok=True)

    puzzle, solution = first_easy_record(source_dir)
    workdir = tempfile.mkdtemp(prefix="gridmoor-e2e-")
    home = os.path.join(workdir, "home")
    urls_file = os.path.join(workdir, "opened-urls")
    stub = os.path.join(workdir, "record-url")
    os.makedirs(os.path.join(home, "config"))
    os.makedirs(os.path.join(home, "data", "applications"))
    with open(stub, "w") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{urls_file}"\n')
    os.chmod(stub, 0o755)
    with open(os.path.join(home, "data", "applications", "gridmoor-test-browser.desktop"), "w") as out:
        out.write("[Desktop Entry]\nType=Application\nName=Test browser\nNoDisplay=true\n"
                  f"Exec={stub} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
    with open(os.path.join(home, "config", "mimeapps.list"), "w") as out:
        out.write("[Default Applications]\nx-scheme-handler/http=gridmoor-test-browser.desktop\n"
                  "x-scheme-handler/https=gridmoor-test-browser.desktop\n")

    desktop = game = None
    try:
        desktop = Desktop(workdir, args.scale)
        game = Game(desktop, executable, source_dir, home, shots_dir)
        urls = play(game, puzzle, solution, urls_file)
        if urls != site_urls(args.site_url):
            raise Failure(f"the web links opened {urls}")
        log(f"the links opened {urls[0]} and {urls[1]}")
        close_like_a_person(game)
        log("the game closed cleanly; the whole game was played")
    except Failure as failure:
        if game and game.last_screen:
            picture = "e2e-failure.png" if args.scale == 1 else f"e2e-failure-{args.scale}x.png"
            game.last_screen.save_png(picture)
            print(f"screen at the failure: {os.path.abspath(picture)}")
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if desktop:
            desktop.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    # On a session bus of its own, where the boxes' words can be read.
    import a11y  # noqa: F401
    sys.exit(main())
