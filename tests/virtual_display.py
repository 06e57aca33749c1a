#!/usr/bin/env python3
"""A display of the caller's own: an Xvfb, and openbox on it when asked.

Every test and benchmark that needs a screen nobody else draws on starts it
here, so that there is one way of doing it. As a program it runs a command
on a new display and exits with the command's status:

    virtual_display.py [--screen WxH] [--scale N] [--window-manager] -- COMMAND [ARGUMENT...]

As a module: VirtualDisplay(scale, screen, window_manager), whose env() is
the environment of a program started on it. A shell script that must always
run on a display of its own runs itself again under this program unless
GRIDMOOR_DISPLAY_STARTER is its parent's process id.

Only the standard library: the benchmarks run on Debian's python3 alone.
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The screens the tests use, by content scale: a 2x one is a 2x laptop's.
SCREENS = {1: (1280, 1024), 2: (2560, 1600)}
# Generous: on a loaded machine the server and openbox start slowly.
START_DEADLINE = 60.0
# The process that started the display, so that a script can tell a display
# started for it (its parent's) from one it inherited, such as that of a
# ctest run which is itself on a display started here.
STARTER = "GRIDMOOR_DISPLAY_STARTER"


class DisplayError(Exception):
    pass


class VirtualDisplay:
    """An X server of its own, and openbox managing it if asked. With a scale,
    GTK programs started on it draw at that scale, whatever the desktop the
    caller was started from asked for; with scale None they keep the caller's
    settings. The display name (":N") is display, the server's process id pid."""

    def __init__(self, scale=1, screen=None, window_manager=False):
        self.scale = scale
        self.window_manager = window_manager
        self.processes = []
        self.workdir = tempfile.mkdtemp(prefix="gridmoor-display-")
        try:
            self.display, self.pid = self._start_server(*(screen or SCREENS[scale or 1]))
            if window_manager:
                self._start_window_manager()
        except BaseException:
            self.stop()
            raise

    def _start_server(self, width, height):
        """The server picks a free display number itself and writes it once it
        takes connections, so nothing races the servers of tests running
        beside this one. -noreset: by default it resets when its last client
        goes, dropping the clients that connect meanwhile."""
        log_path = os.path.join(self.workdir, "xvfb.log")
        read_end, write_end = os.pipe()
        try:
            with open(log_path, "w") as log:
                server = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-noreset",
                     "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        except OSError as error:
            os.close(read_end)
            raise DisplayError(f"cannot start Xvfb ({error}); scripts/install-deps test installs it")
        finally:
            os.close(write_end)
        self.processes.append(server)
        # The pipe closes without a number if the server fails first.
        with os.fdopen(read_end) as pipe:
            ready, _, _ = select.select([pipe], [], [], START_DEADLINE)
            number = pipe.readline().strip() if ready else ""
        if not number:
            with open(log_path) as log:
                raise DisplayError(f"Xvfb did not start:\n{log.read()}")
        return f":{number}", server.pid

    def _start_window_manager(self):
        ready = os.path.join(self.workdir, "openbox-ready")
        try:
            openbox = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch {ready}"], env=self.env(),
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError as error:
            raise DisplayError(f"cannot start openbox ({error}); scripts/install-deps test installs it")
        self.processes.append(openbox)
        end = time.monotonic() + START_DEADLINE
        while not os.path.exists(ready):
            if openbox.poll() is not None:
                raise DisplayError(f"openbox ended with status {openbox.returncode} as it started")
            if time.monotonic() > end:
                raise DisplayError(f"openbox did not start within {START_DEADLINE:.0f} s")
            time.sleep(0.05)

    def env(self, base=None):
        """base (by default this process's environment) for a program on this
        display: X, not a Wayland desktop the caller may have come from."""
        env = dict(os.environ if base is None else base)
        env.pop("WAYLAND_DISPLAY", None)
        env.update({"DISPLAY": self.display, "GDK_BACKEND": "x11", STARTER: str(os.getpid())})
        if self.scale is not None:
            env["GDK_SCALE"] = str(self.scale)
            env.pop("GDK_DPI_SCALE", None)
        if self.window_manager:
            env["GRIDMOOR_WINDOW_MANAGER"] = "openbox"
        return env

    def stop(self):
        """The window manager, then the server; the clients left go with it."""
        end_processes(self.processes)
        self.processes = []
        shutil.rmtree(self.workdir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def end_processes(processes):
    """Ends the processes still running, the last started first: each is asked
    to end, and killed if it has not within a generous deadline."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Interrupted(Exception):
    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum


def screen_size(text):
    try:
        width, height = (int(n) for n in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"{text!r} is not WIDTHxHEIGHT")
    return width, height


def main(argv=None):
    parser = argparse.ArgumentParser(description="Runs a command on an X display of its own.")
    parser.add_argument("--screen", type=screen_size, help="WIDTHxHEIGHT (default 1280x1024, 2560x1600 at scale 2)")
    parser.add_argument("--scale", type=int, choices=sorted(SCREENS),
                        help="GTK's content scale on it (GDK_SCALE); by default the caller's settings stay")
    parser.add_argument("--window-manager", action="store_true", help="openbox manages the display")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command to run")
    me = os.path.basename(sys.argv[0])

    # A stop asked for while the display starts still takes it down; once the
    # command runs, the command is told and the display goes after it.
    child = None

    def on_signal(signum, frame):
        if child is None:
            raise Interrupted(signum)
        child.send_signal(signum)

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, on_signal)
    display = None
    try:
        display = VirtualDisplay(args.scale, args.screen, args.window_manager)
        try:
            child = subprocess.Popen(command, env=display.env())
        except OSError as error:
            print(f"{me}: cannot run {command[0]}: {error}", file=sys.stderr)
            return 127
        status = child.wait()
        return 128 - status if status < 0 else status
    except DisplayError as error:
        print(f"{me}: {error}", file=sys.stderr)
        return 2
    except Interrupted as interrupted:
        return 128 + interrupted.signum
    finally:
        if display:
            display.stop()


if __name__ == "__main__":
    sys.exit(main())
