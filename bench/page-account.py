#!/usr/bin/env python3
"""Which code takes how many fresh pages (minor faults) from a launch to the
first complete paint: the game's account beside the floor's.

    bench/page-account.py BUILD_DIR [--scale N ...] [--markdown] [--top N]

For each scale (1 and 2 unless given): an Xvfb of that scale, one unrecorded
launch of the game and of the floor (floor_startup) to warm the file caches,
then one launch of each under `perf record`, every minor fault with its call
chain. The watcher (first_paint) says which process is the program and the
moment of its first complete paint; the faults of that process up to that
moment are put in phases by the toolkit's landmarks on their chains (before
main, the toolkit's start, the program's start-up, painting, ...), and named
by site: the innermost frame of the program's own code, then the first call
it made toward the fault, so that a buffer can be told by who fills it.

Pages a program asks for in bulk (madvise MADV_POPULATE_WRITE) raise no
fault event; the call is recorded instead and its pages counted at its site.

The warm-up launches also take what only the first GTK program on a new
display was seen to pay: GDK probes GLX there (Mesa, LLVM: some 3,500 pages
at 2x); later programs on the same display did not.

A record holds 32 KB of stack per fault (less makes chains through GTK stop
short of main): a few hundred MB per launch, kept in /dev/shm where there is
room, as perf loses samples writing to a disk, and removed once read.
Without perf, or where recording is not permitted, the run is skipped with a
message, not failed. Only the standard library is used.
"""
import argparse
import collections
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("run_all", os.path.join(HERE, "run-all.py"))
run_all = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(run_all)

PAGE_KIB = os.sysconf("SC_PAGE_SIZE") / 1024
# With 16 KB of stack some 150 chains through GTK stop short of main.
STACK_BYTES = 32768
# A smaller ring buffer, or a record written to disk, loses samples while the
# game writes its pixels.
BUFFER = "256M"
# The game asks for a picture's fresh pages in one madvise(MADV_POPULATE_WRITE)
# call: the system counts each page as a minor fault of the process, but no
# fault event is raised for them, so the call itself is recorded and its
# pages counted at its site.
PERF_RECORD = ["perf", "record", "-q", "-k", "mono", "-e", "minor-faults", "-c", "1",
               "-e", "syscalls:sys_enter_madvise", "--call-graph", f"dwarf,{STACK_BYTES}", "-m", BUFFER]
MADV_POPULATE = {0x16, 0x17}  # MADV_POPULATE_READ, MADV_POPULATE_WRITE
# With the stack placed at random, one launch in two copies a stack that
# stops a page or two above the fault and its chain ends there: the layout
# is fixed for the recorded launches.
FIXED_LAYOUT = ["setarch", "-R"]

# Phases in the order a launch goes through them, with their labels.
PHASES = [
    ("before", "before main: launch, dynamic loader, library constructors"),
    ("toolkit", "toolkit's start (wxEntryStart)"),
    ("startup", "program's start-up (OnInit, the frame's construction)"),
    ("paint", "painting (the program's paint handler)"),
    ("handlers", "the program's other event handlers"),
    ("loop", "toolkit's main loop, outside the program's handlers"),
    ("main", "in main, outside all of these"),
    ("threads", "other threads"),
    ("short", "main thread, chain unwound short of main"),
]
# Always shown; the others only when they have faults.
CORE_PHASES = {"before", "toolkit", "startup", "paint", "loop", "threads"}

# The toolkit's landmarks on a chain. The outermost one found below main
# decides the phase, so that a paint inside OnInit counts as start-up.
TOOLKIT_START = re.compile(r"^(wxEntryStart|wx\w*App\w*::Initialize)$")
PROGRAM_START = re.compile(r"::(CallOnInit|OnInit)$")
MAIN_LOOP = re.compile(r"^(wx\w*::MainLoop|wx\w*EventLoop\w*::(Run|DoRun)|gtk_main|g_main_loop_run)$")
PAINT_DISPATCH = re.compile(r"SendPaintEvents$")
# Frames in the program's binary that are not its own code: the standard
# library's and the toolkit's inlined templates, the C runtime's start.
NOT_OWN = re.compile(r"^(std::|__gnu|__cxx|operator\b|wx|_start$|_init$|_fini$|__libc_csu|\[unknown\])")
# Where a chain without the program's code is named from: the innermost of these.
LOADER_ANCHORS = {"_dl_start", "dl_main", "_dl_init", "call_init", "_dl_start_user"}
THREAD_ANCHORS = {"clone3", "clone", "start_thread"}


def skip(why):
    print(f"page-account: skipped: {why}")
    sys.exit(0)


def short(symbol):
    """A frame's name without template arguments or symbol versions. perf cuts
    very long names short; what is left of an unclosed argument list goes."""
    symbol = symbol.split("@@")[0]
    while True:
        shorter = re.sub(r"(?<=[\w>])<[^<>]*>", "", symbol)
        if shorter == symbol:
            return symbol.split("<")[0]
        symbol = shorter


# A function of the program's named inside a library template's arguments:
# work such as a lambda handed to std::async, inlined into the library's
# frame that runs it.
CARRIED = re.compile(r"[<(,]\s*((?!std::|wx|__)[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)+)\(")


class Sample:
    __slots__ = ("pid", "tid", "time", "frames", "pages")

    def __init__(self, pid, tid, time_s, pages=1):
        self.pid, self.tid, self.time, self.frames, self.pages = pid, tid, time_s, [], pages


HEAD = re.compile(r"^(.*?)\s+(\d+)/(\d+)\s+(\d+)\.(\d+):\s*(?:(\S+):\s*(.*?))?\s*$")
MADVISE = re.compile(r"len_in: (0x[0-9a-f]+), behavior: (0x[0-9a-f]+)")


def pages_of(event, trace):
    """Fresh pages a sample stands for: one for a fault, all a populating
    madvise asks for, none for another madvise."""
    if not event or "madvise" not in event:
        return 1
    args = MADVISE.search(trace or "")
    if not args or int(args.group(2), 16) not in MADV_POPULATE:
        return 0
    return int(args.group(1), 16) // int(PAGE_KIB * 1024)
FRAME = re.compile(r"^\s+[0-9a-f]+\s+(.*?)\s+\((.*)\)\s*$")


def read_samples(lines):
    """Samples from `perf script` text: a head line (comm pid/tid time:),
    then one line per frame, innermost first, then a blank line. The
    process's name may hold spaces ("[pango] FcInit")."""
    sample = None
    for line in lines:
        head = HEAD.match(line)
        if head:
            sample = Sample(int(head.group(2)), int(head.group(3)),
                            int(head.group(4)) * 10**9 + int(head.group(5).ljust(9, "0")[:9]),
                            pages_of(head.group(6), head.group(7)))
        elif not line.strip():
            if sample is not None:
                yield sample
            sample = None
        elif sample is not None:
            frame = FRAME.match(line)
            if frame:
                sample.frames.append((frame.group(1), frame.group(2)))
    if sample is not None:
        yield sample


def next_named(frames, start):
    """The first frame from start inward whose name perf knew."""
    for symbol, dso in frames[start:]:
        if symbol != "[unknown]":
            return short(symbol)
    return None


def joined(*names):
    return " > ".join(n for n in names if n)


class Account:
    """One launch's faults, by phase and by site."""

    def __init__(self, program):
        self.program = os.path.realpath(program)
        self.phases = collections.Counter()
        self.sites = collections.Counter()  # by (phase, site)
        self.counted = 0
        self.reached_main = False

    def own(self, symbol, dso):
        return dso == self.program and not NOT_OWN.match(symbol)

    def add(self, sample, main_thread):
        frames = sample.frames[::-1]  # outermost first
        main = next((i for i, (s, d) in enumerate(frames) if s == "main" and d == self.program), None)
        if main is not None:
            self.reached_main = True
            phase, anchor = self.phase_in_main(frames, main)
        elif not main_thread:
            phase, anchor = "threads", self.innermost(frames, THREAD_ANCHORS)
        elif not self.reached_main:
            # Until the program's main first shows, the main thread is in the
            # launch: the watcher's child before exec, the kernel, the loader.
            phase, anchor = "before", self.innermost(frames, LOADER_ANCHORS)
        else:
            phase, anchor = "short", None
        self.phases[phase] += sample.pages
        self.sites[phase, self.site(frames, anchor)] += sample.pages
        self.counted += sample.pages

    def phase_in_main(self, frames, main):
        for i in range(main + 1, len(frames)):
            symbol, dso = frames[i]
            if TOOLKIT_START.match(symbol):
                return "toolkit", i
            if PROGRAM_START.search(symbol):
                return "startup", i
            if MAIN_LOOP.match(symbol):
                own = [j for j in range(i + 1, len(frames)) if self.own(*frames[j])]
                if not own:
                    return "loop", i
                painting = any(PAINT_DISPATCH.search(s) for s, _ in frames[i + 1:own[0]])
                return ("paint" if painting else "handlers"), i
        return "main", main

    @staticmethod
    def innermost(frames, names):
        found = [i for i, (s, _) in enumerate(frames) if s in names]
        return found[-1] if found else None

    def site(self, frames, anchor):
        """The innermost frame of the program's own code and the first call it
        made; with none but main, the phase's innermost landmark and its first
        call. A library constructor run by the loader is named by its library,
        as its own symbol is rarely known."""
        own = [i for i, (s, d) in enumerate(frames) if self.own(s, d) and s != "main"]
        if own:
            i = own[-1]
            return joined(short(frames[i][0]), next_named(frames, i + 1))
        for i in range(len(frames) - 1, -1, -1):
            symbol, dso = frames[i]
            carried = CARRIED.search(symbol) if dso == self.program else None
            if carried:
                return joined(carried.group(1) + " (its work on another thread)", next_named(frames, i + 1))
        if anchor is None:
            return joined("(unresolved)", next_named(frames[::-1], 0))
        symbol = frames[anchor][0]
        if symbol == "call_init" and anchor + 1 < len(frames):
            return joined("call_init", "constructors of " + os.path.basename(frames[anchor + 1][1]))
        return joined(short(symbol), next_named(frames, anchor + 1))


class Recorder:
    def __init__(self, build):
        self.bench = run_all.Bench(build, quick=True,
                                   programs=("first_paint", "first_picture", "floor_startup"))
        self.floor = self.bench.bin("floor_startup")
        # In memory where there is room for a record, as perf keeps up there.
        shm = "/dev/shm"
        memory = os.path.isdir(shm) and os.access(shm, os.W_OK) and shutil.disk_usage(shm).free > 2 << 30
        self.temp = tempfile.mkdtemp(prefix="gridmoor-pages-", dir=shm if memory else None)
        self.prefix = FIXED_LAYOUT if shutil.which(FIXED_LAYOUT[0]) else []

    def programs(self, scale):
        return {
            "game": ([self.bench.game], self.bench.game_pictures(scale)),
            "floor": ([self.floor], ["--solid", run_all.STARTUP_FLOOR_RGB]),
        }

    def check_perf(self):
        if not shutil.which("perf"):
            skip("no perf (scripts/install-deps bench installs linux-perf)")
        # Without -q, so that perf says why it cannot.
        trial = subprocess.run([a for a in PERF_RECORD if a != "-q"] +
                               ["-o", os.path.join(self.temp, "trial.data"), "--", "true"],
                               capture_output=True, text=True)
        if trial.returncode != 0:
            why = " ".join(trial.stderr.split())[:400]
            skip(f"perf cannot record here (perf_event_paranoid is "
                 f"{read_text('/proc/sys/kernel/perf_event_paranoid')}; running as root lifts the "
                 f"limits on events and locked buffers): {why}")

    def record(self, server, name, scale):
        args, expected = self.programs(scale)[name]
        watcher = [self.bench.bin("first_paint"), "--scale", str(scale)] + expected + ["--"] + args
        data = os.path.join(self.temp, f"{name}-{scale}x.data")
        try:
            done = subprocess.run(self.prefix + PERF_RECORD + ["-o", data, "--"] + watcher, env=server.env(),
                                  capture_output=True, text=True)
            if done.returncode != 0:
                sys.stderr.write(done.stderr)
                raise SystemExit(f"page-account: recording {name} at {scale}x failed ({done.returncode})")
            if not done.stdout.strip():
                raise SystemExit(f"page-account: first_paint said nothing of {name} at {scale}x")
            launch = run_all.parse_pairs(done.stdout.strip().splitlines()[-1])
            account = Account(args[0])
            pid, paint = int(launch["pid"]), int(launch["paint_clock_ns"])
            # Its warnings go to a file: a full pipe would stop it mid-stream.
            with tempfile.TemporaryFile("w+") as warnings:
                script = subprocess.Popen(["perf", "script", "-i", data, "--ns", "--no-inline",
                                           "-F", "comm,pid,tid,time,event,trace,ip,sym,dso"],
                                          stdout=subprocess.PIPE, stderr=warnings, text=True, errors="replace")
                for sample in read_samples(script.stdout):
                    if sample.pid == pid and sample.time <= paint and sample.pages:
                        account.add(sample, sample.tid == pid)
                status = script.wait()
                warnings.seek(0)
                errors = warnings.read()
            if status != 0:
                sys.stderr.write(errors)
                raise SystemExit(f"page-account: perf script failed on {name} at {scale}x")
            # perf warns when its buffer overflowed: the account is then short.
            account.lost = [" ".join(line.split()) for line in errors.splitlines() if "lost" in line]
            account.watcher_faults = int(launch["minor_faults"])
            return account
        finally:
            if os.path.exists(data):
                os.remove(data)

    def scale(self, scale):
        server = run_all.VirtualDisplay(scale)
        try:
            warm = {}
            for name, (args, expected) in self.programs(scale).items():
                warm[name] = int(self.bench.watch(server, args, expected)["minor_faults"])
            accounts = {}
            for name in ("game", "floor"):
                run_all.progress(f"page account at {scale}x: {name} under perf")
                accounts[name] = self.record(server, name, scale)
                accounts[name].warm_faults = warm[name]
            return accounts
        finally:
            server.stop()

    def cleanup(self):
        self.bench.cleanup()
        shutil.rmtree(self.temp, ignore_errors=True)


def read_text(path):
    try:
        with open(path) as f:
            return f.read().strip()
    except OSError:
        return "unknown"


def render(head, rows, markdown, right=()):
    if markdown:
        lines = ["| " + " | ".join(head) + " |",
                 "|" + "|".join("---:" if i in right else "---" for i in range(len(head))) + "|"]
        lines += ["| " + " | ".join(row) + " |" for row in rows]
        return "\n".join(lines)
    widths = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
    cell = lambda i, text: text.rjust(widths[i]) if i in right else text.ljust(widths[i])  # noqa: E731
    lines = ["  ".join(cell(i, h) for i, h in enumerate(head)),
             "  ".join("-" * w for w in widths)]
    lines += ["  ".join(cell(i, c) for i, c in enumerate(r)) for r in rows]
    return "\n".join(line.rstrip() for line in lines)


def report(scale, accounts, top, markdown):
    game, floor = accounts["game"], accounts["floor"]
    out = [f"{'### ' if markdown else ''}Fresh pages to the first complete paint at {scale}x, by phase", ""]
    rows = []
    for key, label in PHASES:
        g, f = game.phases[key], floor.phases[key]
        if g or f or key in CORE_PHASES:
            rows.append((label, f"{g:,}", f"{f:,}", f"{g - f:+,}"))
    rows.append(("total", f"{game.counted:,}", f"{floor.counted:,}", f"{game.counted - floor.counted:+,}"))
    out += [render(("Phase", "Gridmoor", "Floor", "Difference"), rows, markdown, right={1, 2, 3}), ""]

    out += [f"{'### ' if markdown else ''}Gridmoor's top {top} sites at {scale}x "
            f"(innermost own frame > its first call)", ""]
    rows = [(site, dict(PHASES)[phase].split(" (")[0].split(":")[0], f"{n:,}", f"{n * PAGE_KIB:,.0f}")
            for (phase, site), n in game.sites.most_common(top)]
    out += [render(("Site", "Phase", "Faults", "KiB"), rows, markdown, right={2, 3}), ""]

    for name, a in (("Gridmoor", game), ("floor", floor)):
        lost = f"; perf warned: {' '.join(a.lost)}" if a.lost else ""
        out.append(f"{name}: perf counted {a.counted:,} faults ({a.counted * PAGE_KIB / 1024:,.1f} MiB) "
                   f"to the first complete paint; first_paint's minor_faults for that launch "
                   f"{a.watcher_faults:,}, for the unrecorded launch before it {a.warm_faults:,}{lost}")
    if markdown:
        out[-2:] = [f"- {line}" for line in out[-2:]]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--scale", type=int, action="append", choices=(1, 2))
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--top", type=int, default=15)
    options = parser.parse_args()

    started = time.time()
    recorder = Recorder(os.path.abspath(options.build))
    try:
        recorder.check_perf()
        results = [(scale, recorder.scale(scale)) for scale in options.scale or (1, 2)]
    except run_all.DisplayError as error:
        raise SystemExit(f"page-account: {error}")
    finally:
        recorder.cleanup()
    for scale, accounts in results:
        print()
        print(report(scale, accounts, options.top, options.markdown))
    print()
    print(f"{run_all.machine()}; {time.time() - started:.0f} s; pages of {PAGE_KIB:.0f} KiB")


if __name__ == "__main__":
    main()
