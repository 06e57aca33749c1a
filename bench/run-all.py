#!/usr/bin/env python3
"""Gridmoor next to the toolkit's floor: start-up, idle, paint and memory,
measured side by side in one run, printed as one table of ratios.

    bench/run-all.py BUILD_DIR [--quick] [--markdown] [--json FILE]

Every program runs on an Xvfb of its own, with no window manager.
Start-up: the watcher (first_paint) launches the game and the empty floor
frame in turn, interleaved, and times each from the launch to the moment its
window shows its complete first picture. Memory: the two started side by
side, each on a server of its own, their private (dirty) and proportional
sizes read at one moment, a second and a half after both first paints. Idle:
the game and the idle floor run at once, each on its own X server, and the
CPU time of each process and of its server is read over 60 s. Start-up,
memory and idle are measured at scale 1 and again at scale 2 (GDK_SCALE=2 on
a 2560 x 1600 screen), the floor at the same scale. Paint and decoding:
floor_benchmarks, with repetitions interleaved at random. Growth:
memory_soak's hour of simulated play.

--quick shortens every part (fewer launches, 10 s of idle, a tenth of the
soak); the recorded table comes from a full run. Only the standard library is
used, so Debian's python3 is enough.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
# Each program on a display of its own with no window manager: at scale 2 a
# 2560 x 1600 screen whose programs draw at 2x (GDK_SCALE), as on a 2x laptop.
from virtual_display import DisplayError, VirtualDisplay  # noqa: E402

STARTUP_FLOOR_RGB = "336699"  # bench/FloorColours.h
IDLE_FLOOR_RGB = "996633"
# What is read of each process's memory, from /proc/PID/smaps_rollup. Private
# dirty pages are what the process alone costs the system: its heap, its
# pixels and the pages of its own it wrote; PSS also shares out the libraries.
MEMORY_FIELDS = {"pss_kib": "Pss:", "rss_kib": "Rss:", "private_dirty_kib": "Private_Dirty:",
                 "anonymous_kib": "Anonymous:"}


def parse_pairs(line):
    return {k: float(v) for k, v in (field.split("=") for field in line.split())}


def rollup_kib(pid, key):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith(key):
                return int(line.split()[1])
    raise SystemExit(f"run-all: no {key} for process {pid}")


def run(command, env=None, timeout=None):
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        raise SystemExit(f"run-all: {' '.join(command)} failed ({done.returncode})")
    return done.stdout


class Bench:
    PROGRAMS = ("first_paint", "first_picture", "floor_startup", "floor_idle", "floor_benchmarks",
                "memory_soak", "bank_bench")

    def __init__(self, build, quick, programs=PROGRAMS):
        """programs: the ones of bench/ the caller runs, all of them unless
        told; each must be built."""
        self.build = build
        self.quick = quick
        self.bin = lambda name: os.path.join(build, "bench", name)
        self.game = os.path.join(build, "gridmoor")
        for path in [self.game] + [self.bin(n) for n in programs]:
            if not os.access(path, os.X_OK):
                raise SystemExit(f"{os.path.basename(sys.argv[0])}: {path} is missing; "
                                 "build the benchmarks target first")
        self.scratch = tempfile.mkdtemp(prefix="gridmoor-bench-")
        self.results = {}

    def watch(self, server, program_args, expected, settle=None, idle=None):
        command = [self.bin("first_paint"), "--scale", str(server.scale)] + expected
        if settle is not None:
            command += ["--settle", str(settle)]
        if idle is not None:
            command += ["--idle", str(idle), "--server-pid", str(server.pid)]
        return parse_pairs(run(command + ["--"] + program_args, env=server.env()))

    def game_pictures(self, scale=1):
        """The game's first pictures at that scale, composed by the game's own
        code on a server of that scale, made once."""
        folder = os.path.join(self.scratch, f"{scale}x")
        if not os.path.isdir(folder):
            os.makedirs(folder)
            server = VirtualDisplay(scale)
            try:
                run([self.bin("first_picture"), folder], env=server.env())
            finally:
                server.stop()
        return [arg for n in range(4)
                for arg in ("--reference", os.path.join(folder, f"first-{n}.ppm"))]

    def startup(self, launches, scale=1):
        server = VirtualDisplay(scale)
        suffix = "" if scale == 1 else f"_{scale}x"
        try:
            programs = {
                "game": ([self.game], self.game_pictures(scale)),
                "floor": ([self.bin("floor_startup")], ["--solid", STARTUP_FLOOR_RGB]),
            }
            samples = {name: [] for name in programs}
            # One launch of each first, so both start with warm file caches.
            for name, (args, expected) in programs.items():
                self.watch(server, args, expected)
            for i in range(launches):
                order = ["floor", "game"] if i % 2 == 0 else ["game", "floor"]
                for name in order:
                    args, expected = programs[name]
                    samples[name].append(self.watch(server, args, expected))
                    progress(f"start-up at {scale}x {i + 1}/{launches} {name}: "
                             f"{samples[name][-1]['paint_ms']:.0f} ms")
        finally:
            server.stop()
        for name, runs in samples.items():
            self.results[f"startup_{name}{suffix}"] = {
                key: statistics.median(r[key] for r in runs) for key in ("map_ms", "paint_ms", "minor_faults")}
            self.results[f"startup_{name}{suffix}"]["launches"] = len(runs)

    def memory(self, rounds, scale=1):
        """Both programs at once, each on a server of its own (so that neither
        window covers the other), read at the same moment a second and a half
        after both have painted: what a process's proportional size counts of
        the libraries depends on who else maps them at that moment."""
        servers = [VirtualDisplay(scale), VirtualDisplay(scale)]
        suffix = "" if scale == 1 else f"_{scale}x"
        try:
            pairs = []
            # The first pair only warms the file caches.
            for i in range(rounds + 1):
                progress(f"memory after start-up at {scale}x {i}/{rounds}" if i else
                         f"memory at {scale}x: warming up")
                watchers = {}
                for name, server, args, expected in (
                        ("game", servers[0], [self.game], self.game_pictures(scale)),
                        ("floor", servers[1], [self.bin("floor_startup")], ["--solid", STARTUP_FLOOR_RGB])):
                    command = [self.bin("first_paint"), "--scale", str(scale)] + expected + ["--hold", "--"] + args
                    watchers[name] = subprocess.Popen(command, env=server.env(), stdin=subprocess.PIPE,
                                                      stdout=subprocess.PIPE, text=True)
                pids = {}
                for name, watcher in watchers.items():
                    line = watcher.stdout.readline()
                    if not line:
                        raise SystemExit(f"run-all: memory measurement of {name} failed")
                    pids[name] = int(parse_pairs(line)["pid"])
                time.sleep(1.5)
                pair = {name: {key: rollup_kib(pid, field) for key, field in MEMORY_FIELDS.items()}
                        for name, pid in pids.items()}
                for watcher in watchers.values():
                    watcher.stdin.close()
                    watcher.wait()
                if i:
                    pairs.append(pair)
        finally:
            for server in servers:
                server.stop()
        for name in ("game", "floor"):
            self.results[f"memory_{name}{suffix}"] = {
                key: statistics.median(p[name][key] for p in pairs) for key in MEMORY_FIELDS}
        for key in ("pss_kib", "private_dirty_kib"):
            self.results[f"memory_extra_{key}{suffix}"] = statistics.median(
                p["game"][key] - p["floor"][key] for p in pairs)
        self.results["memory_rounds"] = rounds

    def idle(self, seconds, scale=1):
        servers = [VirtualDisplay(scale), VirtualDisplay(scale)]
        suffix = "" if scale == 1 else f"_{scale}x"
        try:
            programs = [
                ("game", servers[0], [self.game], self.game_pictures(scale)),
                ("floor", servers[1], [self.bin("floor_idle")], ["--solid", IDLE_FLOOR_RGB]),
            ]
            # Both at once, so both see the same machine.
            running = []
            for name, server, args, expected in programs:
                command = [self.bin("first_paint"), "--scale", str(scale)] + expected + [
                    "--settle", "1", "--idle", str(seconds), "--server-pid", str(server.pid),
                    "--"] + args
                running.append((name, subprocess.Popen(
                    command, env=server.env(), stdout=subprocess.PIPE, text=True)))
            progress(f"idle at {scale}x: {seconds} s with no input")
            for name, process in running:
                out, _ = process.communicate()
                if process.returncode != 0:
                    raise SystemExit(f"run-all: idle measurement of {name} failed")
                r = parse_pairs(out)
                self.results[f"idle_{name}{suffix}"] = {
                    "cpu_ms": r["cpu_ms"], "server_cpu_ms": r["server_cpu_ms"],
                    "total_ms": r["cpu_ms"] + r["server_cpu_ms"], "seconds": seconds}
        finally:
            for server in servers:
                server.stop()

    def benchmarks(self, repetitions):
        server = VirtualDisplay()
        try:
            progress("paint and decode benchmarks")
            out = run([self.bin("floor_benchmarks"), "--benchmark_format=json",
                       f"--benchmark_repetitions={repetitions}",
                       "--benchmark_enable_random_interleaving=true",
                       "--benchmark_report_aggregates_only=true"], env=server.env())
        finally:
            server.stop()
        for b in json.loads(out)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                self.results[b["run_name"]] = {
                    "real_us": to_us(b["real_time"], b["time_unit"]),
                    "cpu_us": to_us(b["cpu_time"], b["time_unit"])}

    def soak(self):
        server = VirtualDisplay()
        args = [self.bin("memory_soak")]
        if self.quick:
            args += ["--events", "10000", "--ticks", "720"]
        try:
            progress("memory: an hour of ticks and 100,000 input events" if not self.quick
                     else "memory: a tenth of the soak")
            self.results["soak"] = parse_pairs(run(args, env=server.env()))
        finally:
            server.stop()

    def banks(self):
        progress("bank solver and draw")
        out = run([self.bin("bank_bench"), "--benchmark_format=json"]
                  + (["--benchmark_min_time=0.1"] if self.quick else []))
        for b in json.loads(out)["benchmarks"]:
            self.results[b["name"]] = {"items_per_second": b.get("items_per_second"),
                                       "real_us": to_us(b["real_time"], b["time_unit"])}

    def cleanup(self):
        shutil.rmtree(self.scratch, ignore_errors=True)


def to_us(value, unit):
    return value * {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[unit]


def progress(text):
    print(f"  .. {text}", file=sys.stderr, flush=True)


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    load = os.getloadavg()
    return (f"{model}, {os.cpu_count()} CPUs, load average {load[0]:.2f} {load[1]:.2f} "
            f"{load[2]:.2f} at the end")


def table(r):
    rows = []

    def row(measure, game, floor, ratio, goal, verdict=""):
        rows.append((measure, game, floor, ratio, goal, verdict))

    def met(ok):
        return "met" if ok else "NOT MET"

    for suffix, scale, goal in (("", 1, 1.2), ("_2x", 2, 1.3)):
        if f"startup_game{suffix}" not in r:
            continue
        g, f = r[f"startup_game{suffix}"], r[f"startup_floor{suffix}"]
        ratio = g["paint_ms"] / f["paint_ms"]
        row(f"Start-up at {scale}x: launch to first complete paint (median of {g['launches']})",
            f"{g['paint_ms']:.1f} ms", f"{f['paint_ms']:.1f} ms", f"{ratio:.2f} x", f"<= {goal} x",
            met(ratio <= goal))
        row("  of which: launch to window mapped", f"{g['map_ms']:.1f} ms", f"{f['map_ms']:.1f} ms",
            f"{g['map_ms'] / f['map_ms']:.2f} x", "", "")
        # Each fresh page costs a trap into the system: 10 to 40 us here.
        extra = g["minor_faults"] - f["minor_faults"]
        row("  fresh pages (minor faults) from launch to first complete paint",
            f"{g['minor_faults']:,.0f}", f"{f['minor_faults']:,.0f}", f"{extra:+,.0f}",
            "<= floor + 3,000" if scale == 2 else "", met(extra <= 3000) if scale == 2 else "")

    for suffix, scale in (("", 1), ("_2x", 2)):
        if f"idle_game{suffix}" not in r:
            continue
        g, f = r[f"idle_game{suffix}"], r[f"idle_floor{suffix}"]
        ratio = g["total_ms"] / f["total_ms"]
        row(f"Idle CPU at {scale}x over {g['seconds']:.0f} s, process + X server",
            f"{g['total_ms']:.0f} ms ({g['cpu_ms']:.0f} + {g['server_cpu_ms']:.0f})",
            f"{f['total_ms']:.0f} ms ({f['cpu_ms']:.0f} + {f['server_cpu_ms']:.0f})",
            f"{ratio:.2f} x", "<= 1.0 x", met(ratio <= 1.0))

    floor = r["BM_PaintBackgroundAlone"]["real_us"]
    for name, label, goal in (("BM_Paint/MidGame", "mid-game", 2), ("BM_Paint/WorstCase", "worst case", 4)):
        t = r[name]["real_us"]
        row(f"Paint, {label} (compose + blit, to the server)", f"{t:.0f} us",
            f"{floor:.0f} us (background blit)", f"{t / floor:.2f} x", f"<= {goal} x",
            met(t / floor <= goal))

    for name, label in (("BM_Paint/MidGameStraightforward", "mid-game"),
                        ("BM_Paint/WorstCaseStraightforward", "worst case")):
        t = r[name]["real_us"]
        row(f"  the same {label} paint composed the straightforward way", f"{t:.0f} us",
            f"{floor:.0f} us", f"{t / floor:.2f} x", "", "")

    if "BM_ComposeRegion" in r:
        t = r["BM_ComposeRegion"]["real_us"]
        row("Composing a repaint's region: three cells and the clock, apart", f"{t:.0f} us",
            f"{floor:.0f} us", f"{t / floor:.2f} x", "", "")

    for suffix, scale in (("", 1), ("_2x", 2)):
        if f"memory_game{suffix}" not in r:
            continue
        g, f = r[f"memory_game{suffix}"], r[f"memory_floor{suffix}"]
        extra = r[f"memory_extra_private_dirty_kib{suffix}"] / 1024
        row(f"Memory after start-up at {scale}x, private (dirty; side by side, median of {r['memory_rounds']})",
            f"{g['private_dirty_kib'] / 1024:.1f} MiB", f"{f['private_dirty_kib'] / 1024:.1f} MiB",
            f"{extra:+.1f} MiB", "<= floor + 5 MiB", met(extra <= 5))
        row("  of which anonymous", f"{g['anonymous_kib'] / 1024:.1f} MiB",
            f"{f['anonymous_kib'] / 1024:.1f} MiB",
            f"{(g['anonymous_kib'] - f['anonymous_kib']) / 1024:+.1f} MiB", "", "")
        row(f"Memory after start-up at {scale}x, proportional (PSS)", f"{g['pss_kib'] / 1024:.1f} MiB",
            f"{f['pss_kib'] / 1024:.1f} MiB", f"{r[f'memory_extra_pss_kib{suffix}'] / 1024:+.1f} MiB", "", "")
        row(f"Memory after start-up at {scale}x, resident (RSS)", f"{g['rss_kib'] / 1024:.1f} MiB",
            f"{f['rss_kib'] / 1024:.1f} MiB", f"{(g['rss_kib'] - f['rss_kib']) / 1024:+.1f} MiB", "", "")

    # A leak of even one small block per event would show as megabytes; the
    # resident size also counts bank pages that new games read (file-backed).
    s = r["soak"]
    heap = (s["heap_after"] - s["heap_before"]) / 1024
    anon = s["anon_after_kib"] - s["anon_before_kib"]
    rss = s["rss_after_kib"] - s["rss_before_kib"]
    row(f"Memory growth over {s['ticks']:.0f} ticks + {s['events']:.0f} input events "
        f"({s['paints']:.0f} paints)",
        f"heap {heap:+.0f} KiB, own pages {anon:+.0f} KiB, RSS {rss:+.0f} KiB", "", "",
        "no growth", met(heap <= 256 and anon <= 256))

    if "BM_DecodeOurs/0" in r and "BM_DecodeToolkit/0" in r:
        d, t = r["BM_DecodeOurs/0"], r["BM_DecodeToolkit/0"]
        row("XPM decode of the 640 x 480 background (CPU)", f"{d['cpu_us'] / 1000:.2f} ms",
            f"{t['cpu_us'] / 1000:.2f} ms (toolkit's reader)", f"{d['cpu_us'] / t['cpu_us']:.3f} x", "", "")

    for level in ("Easy", "Medium", "Hard"):
        b = r[f"BM_Solve{level}Bank"]
        row(f"Bank solver, {level} bank (proves each record unique)",
            f"{b['items_per_second']:,.0f} puzzles/s", "", "", "", "")
    row("Bank draw (one record)", f"{r['BM_DrawPuzzle']['real_us'] * 1000:.0f} ns", "", "", "", "")
    return rows


def render(rows, markdown):
    head = ("Measure", "Gridmoor", "Floor", "Ratio", "Goal", "")
    if markdown:
        lines = ["| " + " | ".join(head[:5]) + " | Result |", "|" + "---|" * 6]
        lines += ["| " + " | ".join(c.strip() if i == 0 else c for i, c in enumerate(row)) + " |"
                  for row in rows]
        return "\n".join(lines)
    widths = [max(len(row[i]) for row in rows + [head]) for i in range(6)]
    fmt = "  ".join(f"{{:<{w}}}" for w in widths)
    lines = [fmt.format(*head), fmt.format(*("-" * w for w in widths))]
    lines += [fmt.format(*row) for row in rows]
    return "\n".join(line.rstrip() for line in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--json", help="also write the raw results here")
    options = parser.parse_args()

    bench = Bench(os.path.abspath(options.build), options.quick)
    started = time.time()
    try:
        for scale in (1, 2):
            bench.startup(5 if options.quick else 15, scale)
        for scale in (1, 2):
            bench.memory(3 if options.quick else 7, scale)
        for scale in (1, 2):
            bench.idle(10 if options.quick else 60, scale)
        bench.benchmarks(3 if options.quick else 7)
        bench.soak()
        bench.banks()
    except DisplayError as error:
        raise SystemExit(f"run-all: {error}")
    finally:
        bench.cleanup()
    if options.json:
        with open(options.json, "w") as out:
            json.dump(bench.results, out, indent=1)
    print()
    print(render(table(bench.results), options.markdown))
    print()
    print(f"{machine()}; {time.time() - started:.0f} s{' (quick run)' if options.quick else ''}")


if __name__ == "__main__":
    main()
