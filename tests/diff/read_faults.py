"""A read of the input that fails never ends in exit 0 with another answer.

Each chosen program runs once on a long input under strace, whose log (-y:
with the file each descriptor reads) tells which of the process's read(2)
calls read PROBLEM.in; the dynamic loader's and the sanitizer runtime's reads
come first, and a start-up that re-executes the program would repeat the
loader's, so K is always taken from the log. Then it runs once per chosen K
under

    strace -f -e trace=read -e inject=read:error=EIO:when=K

which makes the process's K-th read fail with EIO (no bytes read, the file
offset unmoved), and the log of that run must show the one injected failure
on the input's read K. Every such run must

- exit 0 with exactly the clean run's PROBLEM.out and nothing on standard
  error, or
- exit non-zero with one line on standard error that starts with the
  program's name: `PROGRAM: cannot read PROBLEM.in`, exit code 2, as a rule;
  or two lines, exit code 2, when the program stopped on the input the failed
  read cut short and the platform's exit check then found the read error
  (`PROGRAM: query 12: k = 0 names no present segment`, then
  `PROGRAM: cannot read PROBLEM.in`): "Two lines" in platform/README.md.

library_b, exhibition_e, strength_f and mervalt_c, whose READMEs promise the
stop for every read error, must end with `PROGRAM: cannot read PROBLEM.in`
alone and exit code 2 on every failed read, the first three writing nothing,
mervalt_c keeping a prefix of the clean run's lines.

All input reads are tried when a program makes few, a spread of them (the
first and last few, then ever finer halvings) when it makes many, within a
time budget shared by the programs and scaled by CONTEST_TIME_SCALE (at
least MIN_TRIES per program). Skips, with exit 0, only when strace is not
installed, and not in CI.

Usage: read_faults.py [--every] [PROGRAM ...]
  --every  every input read, no time budget
  PROGRAM  only these; one not listed below runs on its problem's example
           with its tokens spread far apart
"""
import os
import random
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import contest  # noqa: E402

SECONDS = 55.0          # the whole script, before CONTEST_TIME_SCALE
MIN_TRIES = 4
TIMEOUT = 30.0
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


# ------------------------------------------------------------------ inputs

def library_all_served():
    # Every request can be served (YES). A request read as
    # a cut number, with the rest of the line missing, can never be: the
    # early NO.
    n = 100000
    return "%d%s%s" % (n, " " * 7,
                       "".join("%d %d 3\n" % (i + 1, i + 10 + 2 * n) for i in range(n)))


def library_late_no():
    # The same requests but the last, which can never be served: the clean
    # answer is the early NO, once the whole input is read.
    n = 100000
    return "%d\n%s5 6 3\n" % (n, "".join("%d %d 3\n" % (i + 1, i + 10 + 2 * n)
                                         for i in range(n - 1)))


def tarnivel(q, pad):
    # Adds, and removals of present segments; pad blanks after every query
    # make the input long where a brute force keeps q small.
    rng = random.Random(7)
    lines, present = [], []
    for i in range(q):
        if present and rng.random() < 0.3:
            lines.append("2 %d" % present.pop(rng.randrange(len(present))))
        else:
            left = rng.randint(-60, 60)
            lines.append("1 %d %d" % (left, left + rng.randint(0, 45)))
            present.append(i + 1)
    return "40 %d\n%s" % (q, "".join(l + " " * pad + "\n" for l in lines))


def mervalt(t, pad):
    rng = random.Random(11)
    lines = []
    for _ in range(t):
        digits = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789")
                                                  for _ in range(rng.randint(0, 11)))
        low = rng.randint(0, 50)
        lines.append("%s %d %d %d" % (digits, low, low + rng.randint(0, 5000), rng.randint(1, 6)))
    return "%d\n%s" % (t, "".join(l + " " * pad + "\n" for l in lines))


def exhibition(n, pad):
    rng = random.Random(5)
    values = [4095 & ~(1 << rng.randint(0, 11)) & ~(1 << rng.randint(0, 11)) for _ in range(n)]
    return "%d 3\n%s\n" % (n, (" " * pad).join(map(str, values)))


def glasses(count):
    rng = random.Random(9)
    parts = ["%d 123456789" % count]
    for _ in range(count):
        w, h = rng.randint(1, 1000), rng.randint(1, 1000)
        x, y = rng.randint(-10**6, 10**6), rng.randint(-10**6, 10**6)
        parts.append("4\n%d %d\n%d %d\n%d %d\n%d %d" % (x, y, x + w, y, x + w, y + h, x, y + h))
    return "\n".join(parts) + "\n"


def spaced(tokens, pad):
    # A short input made long: pad blanks between its tokens.
    return (" " * pad).join(tokens) + "\n"


def quobrant(n):
    rng = random.Random(3)
    return "%d 10 2\n%s" % (n, "".join("%d\n" % rng.randint(1, 10**6) for _ in range(n)))


def pots(n):
    rng = random.Random(13)
    return "%d\n%s\n" % (n, " ".join(str(rng.randint(-10**9, 10**9)) for _ in range(n)))


INPUTS = {
    "library": library_all_served,
    "library-late-no": library_late_no,
    "tarnivel": lambda: tarnivel(20000, 0),
    "tarnivel-brute": lambda: tarnivel(400, 200),
    "mervalt": lambda: mervalt(2000, 40),
    "exhibition": lambda: exhibition(3000, 40),
    "strength": lambda: spaced(["123456789", "23"], 120000),
    "quobrant": lambda: quobrant(30000),
    "pots": lambda: pots(40000),
    "glasses": lambda: glasses(8000),
    "repetition": lambda: "ab " + "aXbY" * 60000 + "\n",
}

# (program, input, how it reads); the ones that can answer before the end of
# their input, then one or two of every other way of reading.
PROGRAMS = (
    [("library_" + c, "library", "answers NO before the end of its input") for c in "abcdef"]
    + [("library_b", "library-late-no", "unsynchronised cin; NO after the whole input")]
    + [("tarnivel_" + c, "tarnivel", "scanf, a line per query") for c in "abcdefghij"]
    + [("tarnivel_k", "tarnivel-brute", "synchronised cin, a line per query")]
    + [("tarnivel_" + c, "tarnivel-brute", "scanf, a line per query") for c in "lm"]
    + [("mervalt_a", "mervalt", "synchronised cin, a line per test"),
       ("mervalt_b", "mervalt", "synchronised cin, a line per test"),
       ("mervalt_c", "mervalt", "ifstream with exceptions(badbit), a line per test"),
       ("exhibition_e", "exhibition", "file streams"),
       ("strength_f", "strength", "file streams, two numbers far apart"),
       ("pots_a", "pots", "synchronised cin"),
       ("quobrant_d", "quobrant", "scanf"),
       ("glasses_a", "glasses", "scanf"),
       ("repetition_a", "repetition", "synchronised cin, string tokens")])

# Programs whose README promises `PROGRAM: cannot read FILE`, exit code 2,
# for every read error: True when they write nothing then, False when the
# lines already written stay.
STOPS_ON_ANY_READ_ERROR = {"library_b": True, "exhibition_e": True, "strength_f": True,
                           "mervalt_c": False}


# ----------------------------------------------------------------- tracing

STRACE = shutil.which("strace")
READ = re.compile(r"^(\d+)\s+read\((\d+)(<[^>]*>)?,")


def traced(program, data, log, k=None):
    prefix = [STRACE, "-f", "-y", "-o", log, "-e", "trace=read"]
    if k is not None:
        prefix += ["-e", "inject=read:error=EIO:when=%d" % k]
    return contest.run(program, data, prefix=prefix, timeout=TIMEOUT)


def reads(log):
    """[(pid, its read number, file read or None, whether injected)], in order."""
    counts, found = {}, []
    with open(log, errors="replace") as f:
        for line in f:
            m = READ.match(line)
            if not m:
                continue
            pid = int(m.group(1))
            counts[pid] = counts.get(pid, 0) + 1
            path = m.group(3)[1:-1] if m.group(3) else None
            found.append((pid, counts[pid], path, line.rstrip().endswith("(INJECTED)")))
    return found


def spread(items, first=3, last=3):
    """items reordered so that every prefix is spread over them: a few at each
    end, then the points of ever finer halvings."""
    n = len(items)
    order, seen = [], set()

    def take(i):
        if 0 <= i < n and i not in seen:
            seen.add(i)
            order.append(i)

    for i in range(first):
        take(i)
    for i in range(last):
        take(n - 1 - i)
    step = n
    while step > 1:
        step = max(1, step // 2)
        for i in range(step, n, step):
            take(i)
    for i in range(n):
        take(i)
    return [items[i] for i in order]


# ---------------------------------------------------------------- outcomes

def judge(program, problem, clean, r):
    """(label, None) when the run keeps the rule, (label, why not) otherwise."""
    name = program.encode() + b": "
    read_stop = name + ("cannot read %s.in" % problem).encode()
    lines = r.stderr.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if r.timed_out:
        return "timeout", "did not end within %ss" % TIMEOUT
    if r.sanitizer_report():
        return "sanitizer report", "sanitizer report:\n" + r.stderr.decode(errors="replace")[-3000:]
    if program in STOPS_ON_ANY_READ_ERROR:
        nothing = STOPS_ON_ANY_READ_ERROR[program]
        kept_ok = r.out == b"" if nothing else (
            r.out is not None and clean.out.startswith(r.out)
            and (r.out == b"" or r.out.endswith(b"\n")))
        if r.code == 2 and r.stderr == read_stop + b"\n" and kept_ok:
            return "exit 2, cannot read", None
        return "BROKEN", "%s, stderr %s, %s.out %s; want exit 2, %s alone, %s" % (
            contest.describe_code(r.code), contest.show(r.stderr), problem,
            contest.show(r.out, 200), contest.show(read_stop),
            "nothing written" if nothing else "a prefix of the clean run's lines")
    if r.code == 0:
        if r.out != clean.out:
            return "BROKEN", "exit 0 with another %s.out:\n%s" % (
                problem, contest.diff_text(clean.out, r.out))
        if r.stderr:
            return "BROKEN", "exit 0 with stderr %s" % contest.show(r.stderr)
        return "exit 0, the clean answer", None
    if r.code > 0 and r.stderr.endswith(b"\n") and all(l.startswith(name) for l in lines):
        if len(lines) == 1:
            label = re.sub(rb"-?\d+", b"N", lines[0][len(name):]).decode(errors="replace")
            return "exit %d, %s" % (r.code, label), None
        if len(lines) == 2 and lines[1] == read_stop and r.code == 2:
            return "exit 2, a stop on the cut input, then cannot read", None
    return "BROKEN", "%s with stderr %s; want one line %s..." % (
        contest.describe_code(r.code), contest.show(r.stderr), name.decode())


def check_program(program, data, why, seconds, every, work):
    """Returns (whether it failed, the line to print)."""
    problem = contest.problem_of(program)
    log = os.path.join(work, program + ".log")
    start = time.monotonic()
    clean = contest.run(program, data, timeout=TIMEOUT)
    if clean.code != 0 or clean.timed_out or clean.stderr:
        return True, "FAIL %s: the clean run: %s, stderr %s" % (
            program, contest.describe_code(clean.code), contest.show(clean.stderr))
    calib = traced(program, data, log)
    if calib.code != 0 or calib.out != clean.out or calib.stderr:
        return True, "FAIL %s: the clean run under strace: %s, %s.out %s, stderr %s" % (
            program, contest.describe_code(calib.code), problem,
            contest.show(calib.out, 100), contest.show(calib.stderr))
    found = reads(log)
    if len({pid for pid, _, _, _ in found}) != 1:
        return True, "FAIL %s: reads by %d processes or threads, want one" % (
            program, len({pid for pid, _, _, _ in found}))
    suffix = "/%s.in" % problem
    inputs = [k for _, k, path, _ in found if path and path.endswith(suffix)]
    if not inputs:
        return True, "FAIL %s: no read of %s.in in strace's log" % (program, problem)
    done, outcomes, broken = 0, {}, []
    for k in (inputs if every else spread(inputs)):
        if not every and done >= MIN_TRIES and time.monotonic() - start > seconds:
            break
        r = traced(program, data, log, k)
        done += 1
        hits = [(n, path) for _, n, path, injected in reads(log) if injected]
        if len(hits) != 1 or hits[0][0] != k or not (hits[0][1] or "").endswith(suffix):
            return True, "FAIL %s: the failure meant for read %d hit %r, want the input's read %d" % (
                program, k, hits, k)
        label, bad = judge(program, problem, clean, r)
        outcomes[label] = outcomes.get(label, 0) + 1
        if bad:
            broken.append("read %d failing (input read %d of %d): %s" % (
                k, inputs.index(k) + 1, len(inputs), bad.replace("\n", "\n  ")))
    summary = "; ".join("%d %s" % (v, k) for k, v in sorted(outcomes.items()))
    tried = "%d of %d input reads failed in turn in %.1fs" % (
        done, len(inputs), time.monotonic() - start)
    if broken:
        return True, "FAIL %s (%s): %d runs break the rule (%s: %s); the first:\n  %s" % (
            program, why, len(broken), tried, summary, broken[0])
    return False, "ok   %s: %s: %s" % (program, tried, summary)


def main(argv):
    if not STRACE:
        # CI installs it: a skip there would hide a missing install step.
        if os.environ.get("CI") == "true":
            print("FAIL read_faults: strace is not installed")
            return 1
        print("skip read_faults: strace is not installed (scripts/install-deps.sh installs it)")
        return 0
    every = "--every" in argv
    names = [a for a in argv if not a.startswith("--")]
    chosen = [p for p in PROGRAMS if not names or p[0] in names]
    known = {p[0] for p in PROGRAMS}
    chosen += [(n, None, "its example, spread out") for n in names if n not in known]
    budget = SECONDS * float(os.environ.get("CONTEST_TIME_SCALE", "1"))
    start = time.monotonic()
    built, failed = {}, 0
    work = tempfile.mkdtemp(prefix="read_faults.")
    try:
        for i, (program, input_name, why) in enumerate(chosen):
            if input_name is None:
                with open(os.path.join(ROOT, "examples", contest.problem_of(program) + ".in")) as f:
                    data = contest.as_bytes(spaced(f.read().split(), 20000))
            else:
                if input_name not in built:
                    built[input_name] = contest.as_bytes(INPUTS[input_name]())
                data = built[input_name]
            share = (budget - (time.monotonic() - start)) / (len(chosen) - i)
            bad, line = check_program(program, data, why, share, every, work)
            failed += bad
            print(line)
            sys.stdout.flush()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d of %d programs keep the rule (%.1fs)" % (
        len(chosen) - failed, len(chosen), time.monotonic() - start))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
