"""magic_b and magic_c write the same bytes; magic_a and magic_d match small
models that draw from the same generator (seed 580); every split magic_e
writes is good (its seed is the time of day, so only the property is fixed),
and on graphs whose good splits are rare it writes the first good attempt of
the generator seeded with the time of day + 32411, however late before its
give-up that comes."""
import sys
import time
from contest import Checks, run, show

INT_MIN, INT_MAX = -2**31, 2**31 - 1


class Generator:
    """The runtime's rand(): 32-bit linear congruential state, 15 bits out."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def rand(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


def parse(text):
    t = list(map(int, text.split()))
    n, m = t[0], t[1]
    edges = [(t[2 + 3 * i], t[3 + 3 * i], t[4 + 3 * i]) for i in range(max(m, 0))]
    return n, edges


def weight(rng):
    pick = rng.random()
    if pick < 0.1:
        return rng.choice([INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1])
    if pick < 0.6:
        return rng.randint(-3, 3)  # many equal weights
    return rng.randint(-1000, 1000)


def graph(rng, n, m, weigh, loops=True):
    lines = ["%d %d" % (n, m)]
    for _ in range(m):
        a = rng.randint(1, n)
        b = a if loops and rng.random() < 0.05 else rng.randint(1, n)
        w = weigh(rng)
        if a == b and not loops:
            w = 0
        lines.append("%d %d %d" % (a, b, w))
    return "\n".join(lines) + "\n"


def gen_any(rng):
    n = rng.choice([1, 2, 3, 5, 10, 50, 300])
    m = rng.randint(0, 3 * n)
    return graph(rng, n, m, weight)


def model_a(text):
    n, edges = parse(text)
    g = Generator(580)
    side, assigned = [0] * n, [0] * n
    for w, u, v in sorted([(w, a - 1, b - 1) for a, b, w in edges], reverse=True):
        if not assigned[u] and not assigned[v]:
            assigned[u] = assigned[v] = 1
            side[u] = g.rand() % 2
            side[v] = 1 - side[u]
        elif not assigned[u]:
            assigned[u], side[u] = 1, 1 - side[v]
        elif not assigned[v]:
            assigned[v], side[v] = 1, 1 - side[u]
    return "".join("%d " % s for s in side)


def model_d(text):
    n, _ = parse(text)
    g = Generator(580)
    return "".join("%d " % (g.rand() % 2) for _ in range(n))


def good_split(text, out):
    n, edges = parse(text)
    if out is None or not out.endswith(b"\n"):
        return "no final line end"
    fields = out[:-1].split(b" ")
    if fields[-1] != b"" or len(fields) != n + 1 or any(f not in (b"0", b"1") for f in fields[:-1]):
        return "not n sides each followed by a blank"
    side = [int(f) for f in fields[:-1]]
    total = sum(w for _, _, w in edges)
    same = sum(w for a, b, w in edges if side[a - 1] == side[b - 1])
    if 2 * same > total:
        return "same-side weight %d is more than half of %d" % (same, total)
    return True


def gen_splittable(rng):
    # Random splits pass often enough: weights mostly non-negative, loops only
    # of weight 0 (a heavy loop can make every split bad), now and then a
    # negative edge, which is better kept inside a side.
    n = rng.choice([1, 2, 3, 8, 40, 500])
    if rng.random() < 0.15:
        return "2 1\n1 2 %d\n" % rng.choice([5, -1, 0])
    m = rng.randint(0, 3 * n)
    return graph(rng, n, m, lambda r: r.randint(0, 1000) if r.random() < 0.95 else r.randint(-5, 0),
                 loops=False)


# magic_e's attempts. A side is rand() & 1, bit 16 of the generator's state,
# which follows the state's low 17 bits alone: those run through one cycle of
# 2^17 states. Draw k after a seed s is bit 16 of CYCLE[(POS[s % 2^17] + k) %
# 2^17], so attempt j (from 0) with n odd starts at the cycle index q0 + j * n
# and the 2^17 attempts of a period start at every index once. 2^16 steps add
# 2^16 to the low 17 bits, so attempt j + 2^16 (2^16 * n draws later, n odd)
# draws the complement of attempt j, which is as good: magic_e gives up after
# GIVE_UP = 2^16 bad attempts.
PERIOD = 1 << 17
GIVE_UP = PERIOD // 2
CYCLE = [0] * PERIOD
for k in range(1, PERIOD):
    CYCLE[k] = (CYCLE[k - 1] * 214013 + 2531011) % PERIOD
POS = {x: k for k, x in enumerate(CYCLE)}
BITS = [(x >> 16) & 1 for x in CYCLE]
assert Generator(12345).rand() & 1 == BITS[(POS[12345 % PERIOD] + 1) % PERIOD]
assert all(CYCLE[k + GIVE_UP] == CYCLE[k] ^ GIVE_UP for k in range(GIVE_UP))

RARE_N = 15


def windows(n):
    """For every cycle index q, the n sides drawn from there (vertex i in bit i)."""
    win, w = [0] * PERIOD, 0
    ext = BITS + BITS[:n]
    for i in range(n - 1, -1, -1):
        w = (w << 1) | ext[i]
    for q in range(PERIOD):
        win[q] = w
        w = (w >> 1) | (ext[q + n] << (n - 1))
    return win


RARE_WINDOWS = windows(RARE_N)


def rare_graph(pattern):
    # Path 1 - 2 - ... - n: weight 1 where the pattern's sides differ, -1 where
    # they agree; a loop of weight n - 1 on vertex 1. An attempt is good only
    # when it draws the pattern or its complement.
    n = RARE_N
    lines = ["%d %d" % (n, n), "1 1 %d" % (n - 1)]
    for i in range(n - 1):
        differ = (pattern >> i & 1) != (pattern >> (i + 1) & 1)
        lines.append("%d %d %d" % (i + 1, i + 2, 1 if differ else -1))
    return "\n".join(lines) + "\n"


def first_good(good, n, seed):
    """The first good attempt after the seed, by the table good[cycle index]
    (n odd): (attempt from 0, sides), or None when none of the 2^16 attempts
    magic_e makes is good (then none of the later ones is)."""
    q0 = (POS[seed % PERIOD] + 1) % PERIOD
    for j in range(GIVE_UP):
        q = (q0 + j * n) % PERIOD
        if good[q]:
            return j, [BITS[(q + i) % PERIOD] for i in range(n)]
    return None


RARE_WHERE = {}  # pattern (the smaller of it and its complement) -> its windows
for _q, _w in enumerate(RARE_WINDOWS):
    RARE_WHERE.setdefault(min(_w, _w ^ (1 << RARE_N) - 1), []).append(_q)


def latest_pattern(seed):
    """Of the patterns drawn by at least 8 windows (so that the written sides
    tell which good attempt was taken), the one whose first good attempt after
    the seed comes last. A split and its complement are equally good, and
    attempt j + 2^16 draws the complement of attempt j, so the first good
    attempt comes within magic_e's 2^16 attempts; for every seed, that of the
    pattern chosen here comes in their last quarter (attempt 52575 or later)."""
    inverse = pow(RARE_N, -1, PERIOD)
    q0 = POS[seed % PERIOD] + 1
    return max((p for p, qs in RARE_WHERE.items() if len(qs) >= 8),
               key=lambda p: (min((q - q0) * inverse % PERIOD for q in RARE_WHERE[p]), p))


def late_split_check(runs):
    failed, now = 0, 0
    for r in range(runs):
        # Start early in a new second, so that the seed is known beforehand.
        while int(time.time()) <= now or not 0.05 <= time.time() % 1 < 0.5:
            time.sleep(0.05)
        now = int(time.time())
        text = rare_graph(latest_pattern(now + 32411))
        before = time.time()
        res = run("magic_e", text, timeout=60.0)
        after = time.time()
        n, edges = parse(text)
        total = sum(w for _, _, w in edges)
        table = [2 * sum(w for a, b, w in edges if (x >> (a - 1) & 1) == (x >> (b - 1) & 1)) <= total
                 for x in range(1 << n)]
        good = [table[w] for w in RARE_WINDOWS]
        passing = sum(good)
        msg = None
        found = {}
        if res.timed_out or res.code != 0 or res.stderr:
            msg = "magic_e: code %s, stderr %s" % (res.code, show(res.stderr))
        else:
            # time() may lag behind time.time() by a clock tick (a few ms).
            for t in range(int(before - 0.02), int(after) + 1):
                first = first_good(good, n, t + 32411)
                if first and "".join("%d " % b for b in first[1]).encode() + b"\n" == res.out:
                    found[t] = first[0]
            if not found:
                msg = "output is no seed's first good attempt for the times %.2f to %.2f" % (
                    before, after)
            elif not 8 <= passing <= 32:
                msg = "%d of %d attempt starts pass, not a few" % (passing, PERIOD)
            elif now in found and found[now] < GIVE_UP * 3 // 4:
                msg = "the first good attempt came before the last quarter: %r" % found
        if msg:
            failed += 1
            print("FAIL magic_e's first good attempt (run %d)\n  input: %s\n  %s\n  output: %s"
                  % (r, show(text.encode(), 600), msg, show(res.out)))
            break
        print("ok   magic_e's first good attempt: run %d, %d of %d starts pass, attempt %s"
              % (r, passing, PERIOD, " or ".join("%d (t = %d)" % (j + 1, t)
                                                 for t, j in sorted(found.items()))))
    return failed


checks = Checks()
checks.agree("magic_b = magic_c", ["magic_b", "magic_c"], gen_any, count=300, seconds=10)
checks.against("magic_a against the heaviest-first model", "magic_a", gen_any, model_a,
               count=300, seconds=8, seed=2)
checks.against("magic_d against the per-vertex draws", "magic_d", gen_any, model_d,
               count=100, seconds=4, seed=3)
checks.holds("magic_e writes a good split", "magic_e", gen_splittable, good_split,
             count=300, seconds=8, seed=4)
checks.holds("magic_e on its largest tables", "magic_e",
             lambda rng: graph(rng, 100179, 100179, lambda r: r.randint(0, 10**6), loops=False),
             good_split, count=2, seconds=5, seed=5)
checks.failed += late_split_check(3)
sys.exit(checks.finish())
