"""What the screen-reader tests share: a session bus of their own, the game
on a display of its own with its accessibility bridge on, and an ear for
AT-SPI events that keeps listening while a test waits.

Importing this module runs the script again inside dbus-run-session, with
Debian's Python (the one that has pyatspi), and exits with its status. The
session bus starts the accessibility bus and its registry. The
accessibility bus's socket lies in the runtime folder, and settings that a
screen reader changes go to dconf in the configuration folder, so both
point into a temporary folder: tests running side by side never hear each
other's games, and nothing is left behind.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

PRIVATE_BUS = "GRIDMOOR_PRIVATE_SESSION_BUS"
SYSTEM_PYTHON = "/usr/bin/python3"

if os.environ.get(PRIVATE_BUS) != "1":
    script = os.path.abspath(sys.argv[0])
    session = tempfile.mkdtemp(prefix="gridmoor-session-")
    env = dict(os.environ, **{PRIVATE_BUS: "1"})
    # The accessibility bus's launcher publishes its address on the root
    # window of the display it was started with, and clients look there
    # first: given the display ctest shares among tests, two tests would
    # find each other's games. Without one, all ask their own session bus;
    # the game and Orca get the test's own display from Desktop.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
        env.pop(name, None)
    for name in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
        env[name] = os.path.join(session, name.lower())
        os.mkdir(env[name], 0o700)
    try:
        status = subprocess.call(["dbus-run-session", "--", SYSTEM_PYTHON, script, *sys.argv[1:]], env=env)
    except OSError as error:
        sys.exit(f"{os.path.basename(script)}: cannot start dbus-run-session ({error}); run scripts/install-deps test")
    finally:
        shutil.rmtree(session, ignore_errors=True)
    sys.exit(status)

# The bridge is the point here, whatever the environment asked for.
os.environ.pop("NO_AT_BRIDGE", None)

import argparse  # noqa: E402
import urllib.parse  # noqa: E402
from dataclasses import dataclass  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    sys.exit(f"{os.path.basename(sys.argv[0])}: {error}; run scripts/install-deps test")

from play import DEADLINE, SCREENS, log, wait_until  # noqa: E402

GAME_TITLE = "Gridmoor - Version 1.0"
EVENTS = ("object:state-changed:focused", "object:state-changed:checked", "object:active-descendant-changed",
          "object:property-change:accessible-name", "object:children-changed")


def arguments(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--game", required=True, help="the built game")
    parser.add_argument("--source", required=True, help="the source tree, for the puzzle bank")
    parser.add_argument("--site-url", required=True, help="the SiteUrl the game was built with")
    parser.add_argument("--scale", type=int, choices=sorted(SCREENS), default=1,
                        help="the display's content scale (GDK_SCALE)")
    args = parser.parse_args()
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool") if not shutil.which(tool)]
    if missing:
        sys.exit(f"{os.path.basename(sys.argv[0])}: missing {', '.join(missing)}; run scripts/install-deps test")
    return args


def site_label(site_url):
    """The visit-site link's words: the URL's host in lower case."""
    return f"Visit {urllib.parse.urlsplit(site_url).hostname}!"


def name_of(accessible):
    try:
        return accessible.name
    except Exception:  # gone already
        return None


@dataclass
class Heard:
    type: str
    source: str  # the source's name when heard
    detail: int
    target: str = None  # active-descendant-changed: the new descendant's name


class Ear:
    """A screen reader's events, recorded as they come. Listening starts
    before the game does, so its bridge knows from the start that someone
    listens. Events arrive only while the main context runs: every wait
    runs it."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *EVENTS)

    def hear(self, event):
        target = name_of(event.any_data) if isinstance(event.any_data, pyatspi.Accessible) else None
        self.heard.append(Heard(event.type, name_of(event.source), event.detail1, target))

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, what, condition, deadline=DEADLINE):
        def pumped():
            self.pump()
            return condition()

        wait_until(what, pumped, deadline)
        log(f"heard {what}")

    def since(self, mark, type):
        """What was heard of that type since len(heard) was mark."""
        return [h for h in self.heard[mark:] if h.type.startswith(type)]

    def wait_for_event(self, what, mark, type, test):
        self.wait(what, lambda: any(test(h) for h in self.since(mark, type)))


def has_state(accessible, state):
    return accessible.getState().contains(state)


class ReadGame:
    """The game started with its bridge on, found as an X window (where
    real keys go) and as an AT-SPI application with its canvas."""

    def __init__(self, desktop, executable, workdir):
        self.desktop = desktop
        home = os.path.join(workdir, "home")
        os.makedirs(home, exist_ok=True)
        env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CACHE_HOME": os.path.join(home, "cache")}
        self.output_path = os.path.join(workdir, "game-output.txt")
        with open(self.output_path, "w") as output:
            self.process = desktop.start([executable], env, output)
        self.window = None

        def window_found():
            ids = desktop.xdotool("search", "--onlyvisible", "--name", f"^{GAME_TITLE}$")
            self.window = ids[0] if ids else None
            return self.window is not None

        wait_until("the game window", window_found)
        self.app = self.frame = self.canvas = None
        wait_until("the game over AT-SPI", self.find_canvas)
        log(f"game window {self.window}, its canvas found over AT-SPI")

    def find_canvas(self):
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a and "gridmoor" in (a.name or "").lower()]
        if not apps:
            return False
        self.app = apps[0]
        self.frame = next((w for w in self.app if w and w.name == GAME_TITLE), None)
        if self.frame:
            self.canvas = pyatspi.findDescendant(
                self.frame, lambda a: a.getRole() == pyatspi.ROLE_PANEL and a.name == "Gridmoor")
        return self.canvas is not None

    def children(self):
        return [self.canvas.getChildAtIndex(i) for i in range(self.canvas.childCount)]

    def keys(self, *names):
        """Real key presses, to the game's window."""
        self.desktop.xdotool("windowfocus", "--sync", self.window)
        self.desktop.xdotool("key", "--delay", "40", *names)
