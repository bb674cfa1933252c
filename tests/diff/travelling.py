"""The three travelling programs agree wherever travelling_c stays in 64 bits
(L <= 10^18 - 1, R <= 10^18 - 2), and travelling_a and travelling_b for every
L and R; each of them against a direct count of the numbers in small ranges
(travelling_c's within its bounds)."""
import sys
from contest import Checks

TOP = 10**18 - 1
REPDIGITS = [int(str(d) * k) for d in range(1, 10) for k in range(1, 19)]


def direct(text):
    low, high = map(int, text.split())
    count = sum(1 for x in range(max(low, 1), high + 1) if len(set(str(x))) == 1)
    return "%d\n" % count


def near(rng, lo, hi):
    # Mostly at or next to a repdigit, some anywhere.
    pick = rng.random()
    if pick < 0.6:
        v = rng.choice(REPDIGITS) + rng.randint(-2, 2)
    elif pick < 0.8:
        v = rng.randint(-20, 200)
    else:
        v = rng.randint(lo, hi)
    return max(lo, min(hi, v))


def gen_within(rng):
    low = near(rng, -2**63, TOP)
    high = near(rng, -2**63, TOP - 1)
    if rng.random() < 0.7 and low > high:
        low, high = high, low
    return "%d %d\n" % (low, high)


def gen_any(rng):
    ends = [near(rng, -2**63, 2**63 - 1),
            rng.choice([TOP, TOP + 1, 2**63 - 1, 1111111111111111111, 8888888888888888888])
            + rng.randint(-1, 1) * (rng.random() < 0.5)]
    rng.shuffle(ends)
    low, high = sorted(min(2**63 - 1, e) for e in ends)
    return "%d %d\n" % (low, high)


def gen_small(rng, top=2**63 - 1):
    low = near(rng, -2**63, top - 2000)
    return "%d %d\n" % (low, low + rng.randint(-5, 2000))


checks = Checks()
checks.agree("travelling_a = travelling_b = travelling_c within 64 bits",
             ["travelling_a", "travelling_b", "travelling_c"], gen_within,
             count=200, seconds=10)
checks.agree("travelling_a = travelling_b for every L and R",
             ["travelling_a", "travelling_b"], gen_any, count=150, seconds=6, seed=2)
for seed, prog in enumerate(["travelling_a", "travelling_b"], 3):
    checks.against(prog + " against a direct count", prog, gen_small,
                   direct, count=100, seconds=4, seed=seed)
checks.against("travelling_c against a direct count", "travelling_c",
               lambda rng: gen_small(rng, TOP - 1), direct, count=100, seconds=4, seed=5)
sys.exit(checks.finish())
