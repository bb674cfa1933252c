#!/usr/bin/env python3
"""Times programs on large generated tests; run by hand, never by CI.

Usage: python3 bench/bench.py [PROBLEM ...]   (default: every bench/*_bench.py)

Each bench/PROBLEM_bench.py defines CASES, a list of dicts:
  program   the program to time
  size      a label for the test size (a number)
  make      function(size) -> input bytes or str (seeded, deterministic)
  runs      optional, runs to take the median over (default 5)
  floor     optional, a program that only reads and writes like `program`
The table shows the median wall time, peak memory (max RSS) and, where a
floor is named, the ratio to it.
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

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.environ.get("CONTEST_BIN", os.path.join(ROOT, "build", "bin"))


def time_once(program, data, problem):
    work = tempfile.mkdtemp(prefix="bench.")
    try:
        with open(os.path.join(work, problem + ".in"), "wb") as f:
            f.write(data)
        start = time.monotonic()
        p = subprocess.Popen([os.path.join(BIN, program)], cwd=work,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        seconds = time.monotonic() - start
        return seconds, usage.ru_maxrss, os.waitstatus_to_exitcode(status)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def measure(program, data, problem, runs):
    times, peak, code = [], 0, 0
    for _ in range(runs):
        t, rss, code = time_once(program, data, problem)
        times.append(t)
        peak = max(peak, rss)
    return statistics.median(times), peak, code


def main(argv):
    files = sorted(glob.glob(os.path.join(ROOT, "bench", "*_bench.py")))
    if argv:
        files = [f for f in files if os.path.basename(f)[:-9] in argv]
    print("%-16s %10s %10s %10s %8s %6s" % ("program", "size", "median s", "peak MiB", "floor x", "exit"))
    for path in files:
        loader_info = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        mod = importlib.util.module_from_spec(loader_info)
        loader_info.loader.exec_module(mod)
        for case in mod.CASES:
            program = case["program"]
            problem = case.get("problem", program.split("_")[0])
            data = case["make"](case["size"])
            if isinstance(data, str):
                data = data.encode()
            runs = case.get("runs", 5)
            t, rss, code = measure(program, data, problem, runs)
            ratio = ""
            if case.get("floor"):
                ft, _, _ = measure(case["floor"], data, problem, runs)
                ratio = "%.1f" % (t / ft) if ft > 0 else "-"
            print("%-16s %10s %10.3f %10.1f %8s %6d" % (program, case["size"], t, rss / 1024.0, ratio, code))
            sys.stdout.flush()


if __name__ == "__main__":
    main(sys.argv[1:])
