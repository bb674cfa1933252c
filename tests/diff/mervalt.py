"""The three cut counters agree on every N >= 0 read as a number (no leading
zeros or sign in the token); mervalt_b and mervalt_c are checked against a
brute force over all cut positions, mervalt_c also on tokens that are not
plain numbers."""
import sys
from itertools import combinations
from contest import Checks

I64_MIN, I64_MAX = -2**63, 2**63 - 1


def wrap64(x):
    x &= 2**64 - 1
    return x - 2**64 if x >= 2**63 else x


def text_value(piece):
    # Character codes minus 48 as signed bytes, wrapping at 64 bits.
    v = 0
    for ch in piece.encode("latin-1"):
        v = wrap64(10 * v + (ch - 256 if ch >= 128 else ch) - 48)
    return v


def gap_ok(v, p, lo, hi):
    if p == -1:
        return True
    d = wrap64(v - p)
    return lo <= (d if d >= 0 else wrap64(-d)) <= hi


def brute_count(text, lo, hi, k, value):
    n = len(text)
    if k < 1 or k > n:
        return 0
    total = 0
    for cuts in combinations(range(1, n), k - 1):
        ends = (0,) + cuts + (n,)
        pieces = [text[ends[i]:ends[i + 1]] for i in range(k)]
        if any(len(p) > 1 and p[0] == "0" for p in pieces):
            continue
        prev, ok = -1, True
        for p in pieces:
            v = value(p)
            if not gap_ok(v, prev, lo, hi):
                ok = False
                break
            prev = v
        total += ok
    return total


def reference(value):
    def ref(text):
        tok = text.split()
        tests = [tok[1 + 4 * i:5 + 4 * i] for i in range(int(tok[0]))]
        return "".join("%d\n" % brute_count(str(int(n)) if value is int else n,
                                            int(lo), int(hi), int(k), value)
                       for n, lo, hi, k in tests)
    return ref


def number(rng, most):
    # Few distinct digits make small gaps, and so cuts that pass.
    length = rng.randint(1, most)
    alphabet = rng.choice(["0123456789", "12", "109", "0011", "9"])
    s = rng.choice("123456789") + "".join(rng.choice(alphabet) for _ in range(length - 1))
    if rng.random() < 0.05:
        s = "0"
    return s if int(s) <= I64_MAX else s[:18]


def bounds(rng):
    pick = rng.random()
    if pick < 0.25:
        return 0, I64_MAX
    if pick < 0.35:
        return rng.randint(-5, 5), rng.randint(-5, 5)
    if pick < 0.65:
        return 0, 10 ** rng.randint(0, 18)
    lo = rng.randint(0, 10 ** rng.randint(0, 18))
    return lo, lo + rng.randint(0, 10 ** rng.randint(0, 18))


def gen_numbers(most_digits, ks):
    def gen(rng):
        tests = []
        for _ in range(rng.randint(1, 10)):
            n = number(rng, most_digits)
            lo, hi = bounds(rng)
            tests.append("%s %d %d %d" % (n, lo, hi, ks(rng, len(n))))
        return "%d\n%s\n" % (len(tests), "\n".join(tests))
    return gen


def any_k(rng, length):
    return rng.choice([rng.randint(0, 19), rng.randint(0, length + 1), rng.randint(-2, 21)])


def gen_text(rng):
    # Leading zeros, characters below '0' and tokens past 19 digits; short
    # enough, or with K near 1 or near the length, for the brute force.
    tests = []
    for _ in range(rng.randint(1, 4)):
        length = rng.randint(1, 24)
        alphabet = rng.choice(["0123456789", "0/1.", "00789", "9"])
        text = "".join(rng.choice(alphabet) for _ in range(length))
        k = rng.randint(0, length + 1) if length <= 12 else rng.choice([1, 2, 3, length - 1, length])
        lo, hi = bounds(rng)
        tests.append("%s %d %d %d" % (text, lo, hi, k))
    return "%d\n%s\n" % (len(tests), "\n".join(tests))


checks = Checks()
checks.agree("mervalt_a = mervalt_b = mervalt_c on N up to 19 digits",
             ["mervalt_a", "mervalt_b", "mervalt_c"], gen_numbers(19, any_k),
             count=300, seconds=12)
checks.against("mervalt_b against all cut positions", "mervalt_b",
               gen_numbers(11, lambda rng, length: rng.randint(-1, length + 1)),
               reference(int), count=300, seconds=8, seed=2)
checks.against("mervalt_c against all cut positions of the token as text", "mervalt_c",
               gen_text, reference(text_value), count=300, seconds=8, seed=3)
sys.exit(checks.finish())
