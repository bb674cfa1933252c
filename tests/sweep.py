"""Feeds every program inputs it was not made for and checks that it ends.

For every program: empty and blank files, non-numeric and very long tokens,
the shipped example cut short at several points, and the example with each
of its numbers in turn replaced by extremes (0, -1, the 32- and 64-bit
limits, values beyond 64 bits). testgen gets odd command lines instead.
A run passes when it ends within the time limit, is not killed by a signal
(an assertion stop is allowed in the two programs that have one) and leaves
no sanitizer report.
Usage: sweep.py [PROGRAM ...]   (default: every program)
"""
import concurrent.futures
import os
import random
import re
import signal
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from contest import run, show, describe_code  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
PROBLEMS = ["tarnivel", "library", "quobrant", "testgen", "trick", "mervalt", "magic",
            "exhibition", "glasses", "strength", "travelling", "pots", "cloak", "repetition"]
ASSERTING = {"quobrant_b", "trick_b"}
EXTREMES = ["0", "-1", "1", "-2147483648", "2147483647", "2147483648", "4294967296",
            "-9223372036854775808", "9223372036854775807", "99999999999999999999",
            "x", "1e5"]
GENERIC = [b"", b"\n", b"   \n\t ", b"abc def\n", b"-\n", b"+\n", b"x" * 200000 + b"\n",
           b"9" * 5000 + b"\n", b"-" + b"9" * 5000 + b"\n", b"\x00\xff\x80\n",
           b"2147483647 2147483647 2147483647 2147483647 2147483647\n",
           b"-2147483648 -2147483648 -2147483648 -2147483648 -2147483648\n",
           b"-1 -1 -1 -1 -1 -1 -1 -1\n", b"0 0 0 0 0 0 0 0\n", b"1 1 1 1 1 1 1 1\n"]
TIMEOUT = 15.0


def quadratic_too_big(data):
    # strength_a's cost is quadratic in n by design: a large n is a long run,
    # not a hang, so only small n are swept there; n above 10^8 (and any n
    # that cin clamps to the largest int) is refused at once, so swept too.
    tokens = data.split()
    try:
        return len(tokens) >= 2 and 20000 < int(tokens[1]) <= 100000000
    except ValueError:
        return False


SKIP = {"strength_a": quadratic_too_big}


def programs():
    found = []
    for problem in PROBLEMS:
        folder = os.path.join(ROOT, problem)
        if os.path.isdir(folder):
            found += sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".cpp"))
    return found


def inputs_for(problem):
    cases = list(GENERIC)
    path = os.path.join(ROOT, "examples", problem + ".in")
    if not os.path.exists(path):
        return cases
    with open(path, "rb") as f:
        example = f.read()
    for frac in (0.25, 0.5, 0.75):
        cases.append(example[: int(len(example) * frac)])
    cases.append(example.rstrip(b"\n"))
    tokens = list(re.finditer(rb"\S+", example))
    rng = random.Random(problem)
    for i, tok in enumerate(tokens[:40]):
        values = EXTREMES if i < 6 else rng.sample(EXTREMES, 4)
        for v in values:
            cases.append(example[: tok.start()] + v.encode() + example[tok.end():])
    return cases


TESTGEN_ARGS = [[], ["5"], ["5", "10", "2", "1"], ["x", "y", "z", "w", "v"],
                ["-5", "1", "1", "1", "10"], ["3", "1", "1", "2147483647", "-2147483648"],
                ["3", "1", "1", "-2147483648", "2147483647"], ["3", "1", "1", "99999999999", "1"],
                ["3", "1", "1", "", ""], ["3", "1", "1", "10", "1"], ["2", "1", "1", "1", "2"] + ["a"] * 50]


def check(program, data=b"", args=()):
    r = run(program, data, args=args, timeout=TIMEOUT)
    what = None
    if r.timed_out:
        what = "did not end within %ds" % TIMEOUT
    elif r.sanitizer_report():
        what = "sanitizer report: " + r.stderr.decode(errors="replace")[-1500:]
    elif r.code < 0 and not (program in ASSERTING and r.code == -signal.SIGABRT):
        what = describe_code(r.code)
    elif r.code not in (0, 1, 2, 3) and r.code >= 0:
        what = describe_code(r.code)
    if what:
        return "%s on %s%s: %s" % (program, show(data, 200),
                                    " args %r" % (args,) if args else "", what)
    return None


def main(argv):
    progs = argv or programs()
    jobs = []
    for p in progs:
        if p == "testgen":
            jobs += [(p, b"", tuple(a)) for a in TESTGEN_ARGS]
        else:
            skip = SKIP.get(p, lambda data: False)
            jobs += [(p, d, ()) for d in inputs_for(p.split("_")[0]) if not skip(d)]
    counts = {}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for job, res in zip(jobs, pool.map(lambda j: check(*j), jobs)):
            counts[job[0]] = counts.get(job[0], 0) + 1
            if res:
                failures.append(res)
    for f in failures:
        print("FAIL " + f)
    print("swept %d programs with %d runs (%s)" % (
        len(counts), len(jobs), ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
