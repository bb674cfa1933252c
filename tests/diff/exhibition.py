"""exhibition_b and exhibition_d write the same bytes for every k; exhibition_c
and exhibition_e agree on values within 0..4095 and 1 <= k <= n; the table
programs are checked against brute forces over all subsets."""
import sys
from itertools import combinations
from contest import Checks

FULL = 4095


def value(rng, most=FULL, wide=True):
    # Values with many bits set, so that clearing all twelve takes several.
    pick = rng.random()
    if pick < 0.6:
        v = most
        for _ in range(rng.randint(1, 3)):
            v &= ~(1 << rng.randint(0, most.bit_length() - 1))
        return v
    if pick < 0.9 or not wide:
        return rng.randint(0, most)
    return rng.choice([rng.randint(-2**31, -1), rng.randint(4096, 2**31 - 1), 0])


def gen(n_most, k_of, most=FULL, wide=True, n_least=0):
    # wide: also negative values and values above the 12 flag bits.
    def g(rng):
        n = rng.randint(n_least, n_most)
        values = [value(rng, most, wide) for _ in range(n)]
        return "%d %d\n%s\n" % (n, k_of(rng, n), " ".join(map(str, values)))
    return g


def fewest_to_zero(values, mask):
    # The least number of distinct positions whose AND, within mask, is 0.
    for size in range(1, len(values) + 1):
        for choice in combinations(values, size):
            a = mask
            for v in choice:
                a &= v
            if a == 0:
                return size
    return None


def parse(text):
    tok = list(map(int, text.split()))
    return tok[1], tok[2:2 + tok[0]]


def reference_e(text):
    # At most k values, over the 12 flag bits; unreached counts as n + 1.
    k, values = parse(text)
    f = fewest_to_zero(values, FULL)
    return "YES" if (len(values) + 1 if f is None else f) <= k else "NO"


def reference_c(text):
    # At most k values, over every bit; unreached counts as 1000000007.
    k, values = parse(text)
    f = fewest_to_zero(values, -1)
    return "YES" if (1000000007 if f is None else f) <= k else "NO"


def reference_d(text):
    # k >= 12: the AND of all values; otherwise exactly k values.
    k, values = parse(text)
    if k >= 12:
        a = FULL
        for v in values:
            a &= v
        return "YES\n" if a == 0 else "NO\n"
    if k < 0:
        return "NO\n"
    for choice in combinations(values, k):
        a = FULL
        for v in choice:
            a &= v
        if a == 0:
            return "YES\n"
    return "NO\n"


checks = Checks()
checks.agree("exhibition_b = exhibition_d for every k", ["exhibition_b", "exhibition_d"],
             gen(14, lambda rng, n: rng.randint(-2, 14)), count=300, seconds=10)
checks.agree("exhibition_c = exhibition_e on values 0..4095, 1 <= k <= n",
             ["exhibition_c", "exhibition_e"],
             gen(14, lambda rng, n: rng.randint(1, n), wide=False, n_least=1), count=300,
             seconds=10, seed=2)
checks.against("exhibition_e against all subsets", "exhibition_e",
               gen(10, lambda rng, n: rng.randint(-1, n + 2)), reference_e,
               count=300, seconds=6, seed=3)
checks.against("exhibition_d against all subsets of exactly k", "exhibition_d",
               gen(10, lambda rng, n: rng.randint(-1, 13)), reference_d,
               count=300, seconds=6, seed=4)
checks.against("exhibition_c against all subsets over every bit", "exhibition_c",
               gen(10, lambda rng, n: rng.randint(0, n + 1), most=32899, wide=False), reference_c,
               count=300, seconds=6, seed=5)
sys.exit(checks.finish())
