#!/usr/bin/env python3
"""Times programs on large generated tests; run by hand, never by CI.

Usage: python3 bench/bench.py [NAME ...]   (default: every bench/*_bench.py)
A NAME is a problem (all its rows) or a program (its rows alone).

Each bench/PROBLEM_bench.py defines CASES, a list of dicts:
  program   the program to time
  size      the test size (a number); the table also times size // 2
  make      function(size) -> input bytes or str (seeded, deterministic)
  runs      optional, runs to take the median over (default 5)
  floor     optional (READ, WRITE) or (READ, WRITE, TOKENS): io_floor's
            reading and writing calls (see io_floor.cpp), timed on the same
            input and writing as many bytes as the program did; TOKENS
            limits the reading for programs that read only the first tokens
  half      optional, False to skip the run at half the size
  label     optional, shown in place of the size (for a fixed test)
The table shows the median wall time, peak memory (max RSS), the ratio to
the I/O floor and the median time at half the size.

Peak memory comes from /usr/bin/time (GNU time), which forks the program
from its own small process. The max RSS that os.wait4 reports for a child
of this script is no good: exec keeps the high-water mark of the image it
replaces, so every program would show at least the RSS of Python holding
the test.
"""
import glob
import importlib.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TIME = "/usr/bin/time"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.environ.get("CONTEST_BIN", os.path.join(ROOT, "build", "bin"))
TOOLS = os.environ.get("CONTEST_TOOLS", os.path.join(os.path.dirname(BIN), "tools"))


def time_once(argv, data, problem):
    work = tempfile.mkdtemp(prefix="bench.")
    try:
        with open(os.path.join(work, problem + ".in"), "wb") as f:
            f.write(data)
        report = os.path.join(work, "time.report")
        start = time.monotonic()
        subprocess.run([TIME, "-f", "%M %x", "-o", report] + argv, cwd=work,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds = time.monotonic() - start
        # The last line: "Command terminated by signal N" may come first.
        with open(report) as f:
            kib, code = f.read().split("\n")[-2].split()
        out = os.path.join(work, problem + ".out")
        size = "0"
        if os.path.exists(out):
            with open(out, "rb") as f:
                text = f.read()
            size = "%d:%d" % (len(text), len(text.split()))
        return seconds, int(kib), int(code), size
    finally:
        shutil.rmtree(work, ignore_errors=True)


def measure(argv, data, problem, runs):
    times, peak, code, size = [], 0, 0, 0
    for _ in range(runs):
        t, rss, code, size = time_once(argv, data, problem)
        times.append(t)
        peak = max(peak, rss)
    return statistics.median(times), peak, code, size


def as_bytes(data):
    return data.encode() if isinstance(data, str) else data


def load_cases(path):
    info = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
    mod = importlib.util.module_from_spec(info)
    info.loader.exec_module(mod)
    return mod.CASES


def select(names):
    """[(problem, rows)] for the names given: a problem's name takes all its
    rows, a program's name its own. A name with no rows stops the script, so
    that a slip of the keyboard does not pass for an empty table."""
    files = sorted(glob.glob(os.path.join(ROOT, "bench", "*_bench.py")))
    problems = {os.path.basename(f)[:-9]: f for f in files}
    chosen, found = [], set()
    for problem in sorted(problems):
        programs = {n for n in names if n.split("_")[0] == problem and n != problem}
        if names and problem not in names and not programs:
            continue
        rows = load_cases(problems[problem])
        if names and problem not in names:
            rows = [c for c in rows if c["program"] in programs]
        found |= {problem} | {c["program"] for c in rows}
        chosen.append((problem, rows))
    missing = [n for n in names if n not in found]
    if missing:
        sys.exit("bench.py: no rows for %s; the problems here: %s" % (
            " ".join(missing), " ".join(sorted(problems))))
    return chosen


def main(argv):
    chosen = select(argv)
    if not os.path.exists(TIME):
        sys.exit("bench.py needs GNU time at %s (Debian package: time)" % TIME)
    load = os.getloadavg()
    print("%s, %d CPUs visible (nproc), load average %.2f %.2f %.2f at start\n" % (
        time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()), os.cpu_count(), *load))
    print("| program | size | median s | peak MiB | I/O floor s | x floor | half size s | exit |")
    print("|---|---|---|---|---|---|---|---|")
    for _, rows in chosen:
        for case in rows:
            program = case["program"]
            problem = case.get("problem", program.split("_")[0])
            runs = case.get("runs", 5)
            data = as_bytes(case["make"](case["size"]))
            t, rss, code, out_size = measure([os.path.join(BIN, program)], data, problem, runs)
            floor_t, ratio = "", ""
            if case.get("floor"):
                read, write = case["floor"][:2]
                extra = [str(t) for t in case["floor"][2:]]
                ft, _, _, _ = measure([os.path.join(TOOLS, "io_floor"), read, write, problem,
                                       out_size] + extra, data, problem, runs)
                floor_t = "%.3f" % ft
                ratio = "%.1f" % (t / ft) if ft > 0 else "-"
            half = ""
            if case.get("half", True) and case["size"] >= 2:
                hdata = as_bytes(case["make"](case["size"] // 2))
                ht, _, _, _ = measure([os.path.join(BIN, program)], hdata, problem, runs)
                half = "%.3f" % ht
            print("| %s | %s | %.3f | %.1f | %s | %s | %s | %d |" % (
                program, case.get("label", case["size"]), t, rss / 1024.0, floor_t, ratio, half, code))
            sys.stdout.flush()
    print("\nload average %.2f %.2f %.2f at the end" % os.getloadavg())


if __name__ == "__main__":
    main(sys.argv[1:])
