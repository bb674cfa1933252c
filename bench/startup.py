#!/usr/bin/env python3
"""Start-up cost of each way a program gets its 256 MiB stack: cloak_e on
its shipped example, started from bash in a loop under each environment's
limits and launcher. The ways take turns, ROUNDS rounds of RUNS starts
each (default 8 x 40); the figure is the median round's time per start.
Run by hand: python3 bench/startup.py [ROUNDS [RUNS]]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.environ.get("CONTEST_BIN", os.path.join(ROOT, "build", "bin"))

# (what the program does, the ulimit commands that set the environment, the
# launcher). Each way with a launcher is set beside the same launcher with
# nothing to do, so the difference is the way's own cost.
WAYS = [
    ("soft stack limit already 256 MiB: nothing to do", "ulimit -S -s 262144", ""),
    ("soft 8 MiB, no address-space limit: grown in place", "ulimit -S -s 8192", ""),
    ("soft 8 MiB, address-space limit 4 GiB: grown in place",
     "ulimit -S -s 8192; ulimit -v 4194304", ""),
    ("hard 8 MiB, no address-space limit: own stack", "ulimit -s 8192", ""),
    ("hard 8 MiB, address-space limit 4 GiB: own stack", "ulimit -s 8192; ulimit -v 4194304", ""),
    ("randomisation off, soft 256 MiB: nothing to do", "ulimit -S -s 262144", "setarch -R"),
    ("randomisation off, soft 8 MiB, address-space limit 4 GiB: second start",
     "ulimit -S -s 8192; ulimit -v 4194304", "setarch -R"),
]


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 8
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    exe = os.path.join(BIN, "cloak_e")
    work = tempfile.mkdtemp(prefix="startup.")
    shutil.copy(os.path.join(ROOT, "examples", "cloak.in"), work)
    try:
        print("load average %.2f; %d rounds of %d starts a way" % (os.getloadavg()[0], rounds, runs))
        per_start = {what: [] for what, _, _ in WAYS}
        for _ in range(rounds):
            for what, limits, launcher in WAYS:
                script = '%s; for i in $(seq %d); do %s "$0" || exit 1; done' % (
                    limits, runs, launcher)
                start = time.perf_counter()
                subprocess.run(["bash", "-c", script, exe], cwd=work, check=True)
                per_start[what].append((time.perf_counter() - start) / runs)
        for what, _, _ in WAYS:
            print("%6.2f ms  %s" % (statistics.median(per_start[what]) * 1000, what))
        print("load average %.2f at the end" % os.getloadavg()[0])
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
