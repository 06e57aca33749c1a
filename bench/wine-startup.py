#!/usr/bin/env python3
"""The Windows game's start-up under Wine next to an empty wxMSW frame's.

    bench/wine-startup.py BUILD_DIR [--windows-build DIR] [--launches N]
                          [--dpi 96|192 ...] [--markdown] [--json FILE]

The watcher is the native first_paint of BUILD_DIR; the two programs are
DIR/gridmoor.exe and DIR/bench/floor_startup.exe (DIR: build-windows), and
the Windows tree's benchmarks target is built first. Without that game or
without Wine the run is skipped with a message, not failed.

For each DPI: an Xvfb of our own with no window manager (Wine then draws no
frame: the X window is the client area), one Wine prefix made for the run
by tests/windows/wine_prefix.py (at 192 DPI told so through LogPixels), and one wineserver
kept running (`wineserver -p`) through every launch, so that each launch
finds it warm, as a player's second start does. The pointer is put in the
screen's corner, off both windows, so that no hover box joins the game's
first picture.

The game's first picture under Wine is drawn with Wine's fonts, so it is not
composed beforehand as on Linux: one launch before the timed ones records
every picture the game's window settles on over its first 4.5 s (the
puzzle, the clock at 0, 1, 2, ... s). Each of them must equal the last
everywhere outside the clock's time box, or be the blank window from before
the first paint (then dropped); anything else stops the run. Timed launches
then end when the window shows exactly one of the kept pictures (a game
launch that took a second or more from its mapping stops the run: its first
picture might have shown a clock reading the recording missed); the floor's
when its window is all its one colour. Game and floor launches are
interleaved, and the medians are reported with the load average.
"""
import argparse
import importlib.util
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("run_all", os.path.join(HERE, "run-all.py"))
run_all = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(run_all)
VirtualDisplay, parse_pairs, progress = run_all.VirtualDisplay, run_all.parse_pairs, run_all.progress
sys.path.insert(0, os.path.join(HERE, "..", "tests", "windows"))
import wine_prefix  # noqa: E402

# Wine's own steps (a prefix, a cold first start) take seconds on an idle
# machine; allow for a loaded one.
WINE_DEADLINE = 300


def run(command, env, timeout=WINE_DEADLINE):
    """Runs a command to its end; its output, as text. Through files, not
    pipes: the programs Wine starts for a prefix (services, explorer) inherit
    the output and outlive the command."""
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err, timeout=timeout)
        out.seek(0)
        err.seek(0)
        if done.returncode != 0:
            sys.stderr.write(err.read())
            raise SystemExit(f"wine-startup: {' '.join(command)} failed ({done.returncode})")
        return out.read()


def clock_box(build):
    """The game's time box in design pixels, as the tree that built it lays
    it out (art/ScreenLayout.h): the only place its picture changes while
    nobody touches it."""
    path = os.path.join(build, "screen-layout.json")
    try:
        with open(path) as layout:
            return tuple(json.load(layout)["timeBox"])
    except (OSError, ValueError, KeyError) as error:
        raise SystemExit(f"wine-startup: cannot read the time box from {path}: {error}")


def skip(why):
    print(f"wine-startup: skipped: {why}")
    sys.exit(0)


def read_ppm(path):
    with open(path, "rb") as f:
        magic, size, depth, pixels = f.read().split(b"\n", 3)
    width, height = map(int, size.split())
    if magic != b"P6" or depth != b"255" or len(pixels) != width * height * 3:
        raise SystemExit(f"wine-startup: {path} is not a picture first_paint wrote")
    return width, height, pixels


def differences_outside(box, a, b):
    """Whether pictures a and b differ anywhere outside box (x, y, w, h)."""
    width, height, pa = a
    _, _, pb = b
    x, y, w, h = box
    for row in range(height):
        start, end = row * width * 3, (row + 1) * width * 3
        if pa[start:end] == pb[start:end]:
            continue
        if not y <= row < y + h:
            return True
        left, right = start + x * 3, start + (x + w) * 3
        if pa[start:left] != pb[start:left] or pa[right:end] != pb[right:end]:
            return True
    return False


def one_colour(picture):
    _, _, pixels = picture
    return pixels == pixels[:3] * (len(pixels) // 3)


class Prefix:
    """A Wine prefix of our own on a display of our own, with its wineserver
    kept running until stop()."""

    def __init__(self, scratch, server, dpi):
        self.env = wine_prefix.environment(os.path.join(scratch, f"wine-{dpi}"), display=server.display)
        progress(f"Wine prefix at {dpi} DPI")
        try:
            wine_prefix.make(self.env, dpi)
        except wine_prefix.Failure as failure:
            raise SystemExit(f"wine-startup: {failure}") from None
        # With the set-up's server gone, one server that stays for every launch.
        self.wine("wineserver", "-p")

    def wine(self, *command):
        run(list(command), self.env)

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)


def pointer_to_corner(display):
    """Xvfb starts the pointer at the screen's centre, where the game centres
    its window: over a board cell, which would show a hover box."""
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 2 + [ctypes.c_int] * 2
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise SystemExit(f"wine-startup: cannot open {display}")
    x11.XWarpPointer(connection, 0, x11.XDefaultRootWindow(connection), 0, 0, 0, 0, 0, 0)
    x11.XCloseDisplay(connection)  # flushes the request


class WineBench:
    def __init__(self, build, windows_build):
        self.watcher = os.path.join(build, "bench", "first_paint")
        self.game = os.path.join(windows_build, "gridmoor.exe")
        self.floor = os.path.join(windows_build, "bench", "floor_startup.exe")
        self.clock_box = clock_box(windows_build)
        if not os.access(self.watcher, os.X_OK):
            raise SystemExit(f"wine-startup: {self.watcher} is missing; build the benchmarks target first")
        self.scratch = tempfile.mkdtemp(prefix="gridmoor-wine-bench-")
        self.results = {}

    def watch(self, prefix, scale, expected, exe, timeout=60):
        command = [self.watcher, "--scale", str(scale), "--timeout", str(timeout)] + expected
        return parse_pairs(run(command + ["--", "wine", exe], prefix.env))

    def game_pictures(self, prefix, dpi):
        """The pictures the game's first paint may leave, recorded from the
        game itself, as --reference arguments."""
        scale = dpi // 96
        folder = os.path.join(self.scratch, f"recorded-{dpi}")
        os.makedirs(folder)
        progress(f"recording the game's first pictures at {dpi} DPI")
        out = parse_pairs(run([self.watcher, "--scale", str(scale), "--timeout", str(WINE_DEADLINE),
                               "--record", folder, "--", "wine", self.game], prefix.env))
        paths = [os.path.join(folder, f"settled-{n}.ppm") for n in range(int(out["pictures"]))]
        pictures = [read_ppm(path) for path in paths]
        if not pictures:
            raise SystemExit("wine-startup: the game's window never settled")
        box = tuple(v * scale for v in self.clock_box)
        kept = []
        for path, picture in zip(paths, pictures):
            if not differences_outside(box, picture, pictures[-1]):
                kept.append(path)
            elif not (one_colour(picture) and not kept):
                self.keep_scratch = True
                raise SystemExit(f"wine-startup: the game's window settled on {path}, neither blank nor the "
                                 "complete picture; the recording is left in place")
        # The clock must have been seen to move: the box is where it is.
        if len(kept) < 2:
            raise SystemExit("wine-startup: too few of the game's first pictures recorded")
        self.results[f"recorded_{dpi}"] = len(kept)
        return [arg for path in kept for arg in ("--reference", path)]

    def startup(self, dpi, launches):
        scale = dpi // 96
        server = VirtualDisplay(scale)
        prefix = None
        try:
            pointer_to_corner(server.display)
            prefix = Prefix(self.scratch, server, dpi)
            load_before = os.getloadavg()
            # The recording launch is also the game's first, cold one.
            programs = {"game": (self.game, self.game_pictures(prefix, dpi)),
                        "floor": (self.floor, ["--solid", run_all.STARTUP_FLOOR_RGB])}
            self.watch(prefix, scale, programs["floor"][1], self.floor, timeout=WINE_DEADLINE)
            samples = {name: [] for name in programs}
            for i in range(launches):
                order = ["floor", "game"] if i % 2 == 0 else ["game", "floor"]
                for name in order:
                    exe, expected = programs[name]
                    r = self.watch(prefix, scale, expected, exe)
                    samples[name].append(r)
                    progress(f"start-up under Wine at {dpi} DPI {i + 1}/{launches} {name}: "
                             f"{r['paint_ms']:.0f} ms (mapped at {r['map_ms']:.0f} ms)")
                    # A picture with the clock at a reading the recording
                    # missed would only match a second later, at the next.
                    if name == "game" and r["paint_ms"] - r["map_ms"] >= 1000:
                        raise SystemExit("wine-startup: the game's picture came a second or more after its "
                                         "window appeared; its first may be missing from the recording")
            load_after = os.getloadavg()
        finally:
            if prefix:
                prefix.stop()
            server.stop()
        for name, runs in samples.items():
            self.results[f"{name}_{dpi}"] = {
                "paint_ms": statistics.median(r["paint_ms"] for r in runs),
                "map_ms": statistics.median(r["map_ms"] for r in runs),
                "launches": len(runs)}
        self.results[f"load_{dpi}"] = {"before": load_before, "after": load_after}

    def cleanup(self):
        if not getattr(self, "keep_scratch", False):
            shutil.rmtree(self.scratch, ignore_errors=True)


def table(r, dpis, markdown):
    head = ("Measure", "Gridmoor", "Floor", "Ratio")
    rows = []
    for dpi in dpis:
        g, f = r[f"game_{dpi}"], r[f"floor_{dpi}"]
        size = f"{640 * dpi // 96} x {480 * dpi // 96}"
        rows.append((f"Start-up under Wine at {dpi} DPI ({size}): launch to first complete paint "
                     f"(median of {g['launches']})", f"{g['paint_ms']:.1f} ms", f"{f['paint_ms']:.1f} ms",
                     f"{g['paint_ms'] / f['paint_ms']:.2f} x"))
        rows.append(("  of which: launch to window mapped", f"{g['map_ms']:.1f} ms", f"{f['map_ms']:.1f} ms",
                     f"{g['map_ms'] / f['map_ms']:.2f} x"))
    if markdown:
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(c.strip() if i == 0 else c for i, c in enumerate(row)) + " |" for row in rows]
        return "\n".join(lines)
    widths = [max(len(row[i]) for row in rows + [head]) for i in range(len(head))]
    fmt = "  ".join(f"{{:<{w}}}" for w in widths)
    lines = [fmt.format(*head), fmt.format(*("-" * w for w in widths))] + [fmt.format(*row) for row in rows]
    return "\n".join(line.rstrip() for line in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--windows-build", default="build-windows")
    parser.add_argument("--launches", type=int, default=15)
    parser.add_argument("--dpi", type=int, nargs="+", choices=(96, 192), default=[96, 192])
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--json", help="also write the raw results here")
    options = parser.parse_args()

    windows_build = os.path.abspath(options.windows_build)
    if not os.path.isfile(os.path.join(windows_build, "gridmoor.exe")):
        skip(f"no {options.windows_build}/gridmoor.exe (`make windows` builds it)")
    for tool in ("wine", "wineboot", "wineserver"):
        if not shutil.which(tool):
            skip(f"no {tool} on PATH (scripts/install-deps windows installs Wine)")
    # The floor beside the game, both up to date, and the game's layout.
    subprocess.run(["cmake", "--build", windows_build, f"-j{os.cpu_count() or 1}", "--target", "benchmarks"],
                   check=True, stdout=subprocess.DEVNULL)

    bench = WineBench(os.path.abspath(options.build), windows_build)
    started = time.time()
    try:
        for dpi in options.dpi:
            bench.startup(dpi, options.launches)
    finally:
        bench.cleanup()
    if options.json:
        with open(options.json, "w") as out:
            json.dump(bench.results, out, indent=1)
    print()
    print(table(bench.results, options.dpi, options.markdown))
    print()
    version = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    loads = "; ".join(f"at {dpi} DPI load average {' '.join(f'{v:.2f}' for v in bench.results[f'load_{dpi}']['before'])}"
                      f" before, {' '.join(f'{v:.2f}' for v in bench.results[f'load_{dpi}']['after'])} after"
                      for dpi in options.dpi)
    print(f"{run_all.machine().split(', load')[0]}; {version}; {loads}; {time.time() - started:.0f} s")


if __name__ == "__main__":
    main()
