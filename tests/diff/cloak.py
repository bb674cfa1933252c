"""The rounded-up half accepts what the exact half accepts whenever c and d
lie in [-1, 2^31 - 2]; outside it only (x + 1) wrapping separates them."""
import sys
from contest import Checks

INT_MIN, INT_MAX = -2**31, 2**31 - 1


def near(rng, lo, hi):
    # Mostly values near the interesting points, some anywhere.
    pick = rng.random()
    if pick < 0.3:
        return max(lo, min(hi, rng.randint(-20, 20)))
    if pick < 0.5:
        return max(lo, min(hi, rng.choice([lo, hi, 0, 2**30]) + rng.randint(-3, 3)))
    return rng.randint(lo, hi)


def gen_within(rng):
    a, b = near(rng, INT_MIN, INT_MAX), near(rng, INT_MIN, INT_MAX)
    c, d = near(rng, -1, INT_MAX - 1), near(rng, -1, INT_MAX - 1)
    if rng.random() < 0.5:
        a = c // 2 + rng.randint(-1, 1)
    return "%d %d %d %d\n" % (a, b, c, d)


def reference_e(text):
    a, b, c, d = map(int, text.split())
    fits = lambda a, b, x, y: 2 * a >= x and b >= y
    return "YES\n" if fits(a, b, c, d) or fits(a, b, d, c) else "NO\n"


checks = Checks()
checks.agree("cloak_a = cloak_e for c, d in [-1, 2^31-2]", ["cloak_a", "cloak_e"],
             gen_within, count=300, seconds=15)
checks.against("cloak_e against exact arithmetic", "cloak_e",
               lambda rng: "%d %d %d %d\n" % tuple(near(rng, INT_MIN, INT_MAX) for _ in range(4)),
               reference_e, count=300, seconds=15, seed=2)
sys.exit(checks.finish())
