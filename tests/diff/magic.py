"""magic_b and magic_c write the same bytes; magic_a and magic_d match small
models that draw from the same generator (seed 580); every split magic_e
writes is good (its seed is the time of day, so only the property is fixed)."""
import sys
from contest import Checks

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
sys.exit(checks.finish())
