"""library_b against a matching of requests to steps; library_e against a
search over start times in deadline order; library_f = library_e when no two
deadlines are equal."""
import sys
from contest import Checks


def wrap(v):
    return (v + 2**31) % 2**32 - 2**31


def accepted(text):
    """The requests up to the first with x + z > y, and whether one was."""
    tokens = list(map(int, text.split()))
    n, rest = tokens[0], tokens[1:]
    triples = []
    for i in range(n):
        x, y, z = rest[3 * i:3 * i + 3]
        if wrap(x + z) > y:
            return triples, False
        triples.append((x, y, z))
    return triples, True


def own_steps(text):
    """YES when every request gets a step of its own in [x + z, y]."""
    triples, ok = accepted(text)
    if not ok:
        return "NO\n"
    windows = [(x + z, y) for x, y, z in triples]
    owner = {}

    def place(i, seen):
        for t in range(windows[i][0], windows[i][1] + 1):
            if t in seen:
                continue
            seen.add(t)
            if t not in owner or place(owner[t], seen):
                owner[t] = i
                return True
        return False

    fits = all(place(i, set()) for i in range(len(windows)))
    return "YES\n" if fits else "NO\n"


def in_deadline_order(text):
    """YES when some start times, in deadline order, not before time 0, the
    release or the previous end, let every request end by its deadline."""
    triples, ok = accepted(text)
    if not ok:
        return "NO"
    jobs = sorted(triples, key=lambda j: j[1])

    def search(i, free):
        if i == len(jobs):
            return True
        x, y, z = jobs[i]
        return any(search(i + 1, s + z) for s in range(max(0, x, free), y - z + 1))

    return "YES" if search(0, 0) else "NO"


def gen_windows(rng):
    n = rng.randint(0, 12)
    lines = [str(n)]
    for _ in range(n):
        x, z = rng.randint(-3, 4), rng.randint(0, 3)
        slack = rng.randint(0, 3) if rng.random() < 0.99 else -1
        lines.append("%d %d %d" % (x, x + z + slack, z))
    return "\n".join(lines) + "\n"


def gen_distinct_deadlines(max_n, span, longest):
    def gen(rng):
        n = rng.randint(0, max_n)
        deadlines = rng.sample(range(0, span), n)
        lines = [str(n)]
        for y in deadlines:
            x = rng.randint(-3, y)
            z = rng.randint(0, min(longest, y - x)) if rng.random() < 0.99 else y - x + 1
            lines.append("%d %d %d" % (x, y, z))
        return "\n".join(lines) + "\n"
    return gen


checks = Checks()
checks.against("library_b against a matching of steps", "library_b",
               gen_windows, own_steps, count=400, seconds=12)
checks.against("library_e against a search over start times", "library_e",
               gen_distinct_deadlines(6, 14, 14), in_deadline_order, count=300, seconds=10, seed=2)
checks.agree("library_f = library_e without equal deadlines", ["library_e", "library_f"],
             gen_distinct_deadlines(40, 200, 8), count=200, seconds=10, seed=3)
sys.exit(checks.finish())
