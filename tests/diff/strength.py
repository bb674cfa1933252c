"""Every strength program against a direct computation of K * F(2n + 1) in its
own widths (2n wrapping in 32 bits, products and remainders as each program
takes them); strength_c and strength_f print the same number, and strength_a
and strength_e the same text for 0 <= n <= 10^8 (strength_a kept to small n:
it is quadratic)."""
import sys
from contest import Checks

MOD = 1000000007


def wrap32(x):
    x &= 0xFFFFFFFF
    return x - 2**32 if x >= 2**31 else x


def rem(x, m):
    # Remainder of a division truncated toward zero: the sign of x.
    r = abs(x) % m
    return -r if x < 0 else r


def fib(k, m):
    """(F(k), F(k + 1)) modulo m by doubling."""
    if k == 0:
        return 0, 1
    a, b = fib(k // 2, m)
    c = a * ((2 * b - a) % m) % m
    d = (a * a + b * b) % m
    return (d, (c + d) % m) if k % 2 else (c, d)


def parse(text):
    k, n = map(int, text.split())
    m = wrap32(2 * n)
    return k, m


def value(m, mod):
    # The loops give 1 for a step count of 0 or less, else F(m + 1).
    return 1 if m <= 0 else fib(m + 1, mod)[0]


def ref_unreduced(text):          # strength_a, strength_e
    k, m = parse(text)
    return "%d\n" % wrap32(wrap32(value(m, 2**32)) * k)


def ref_b(text):
    k, m = parse(text)
    return "%d\n" % wrap32(value(m, MOD) * k)


def ref_c(text):
    k, m = parse(text)
    return "%d\n" % rem(value(m, MOD) * k, MOD)


def ref_d(text):
    k, m = parse(text)
    return "%d\n" % rem(wrap32(value(m, MOD) * k), MOD)


def any_k(rng):
    return rng.choice([rng.randint(-10, 10), rng.randint(-2**31, 2**31 - 1),
                       rng.choice([-2**31, 2**31 - 1, MOD, -MOD])])


def any_n(rng):
    # Loops stay short: 2n small, or wrapped to 0 or below, or n just above
    # -2^31 where 2n wraps to a small positive count.
    return rng.choice([rng.randint(0, 100), rng.randint(0, 200000),
                       rng.randint(-2**30, 0), rng.randint(2**30, 2**31 - 1),
                       -2**31 + rng.randint(0, 100000)])


def gen(rng):
    return "%d %d\n" % (any_k(rng), any_n(rng))


def gen_small(rng):
    return "%d %d\n" % (any_k(rng), rng.choice([rng.randint(0, 60), rng.randint(0, 2000)]))


checks = Checks()
checks.agree("strength_a = strength_e for small n >= 0", ["strength_a", "strength_e"],
             gen_small, count=100, seconds=5)
checks.against("strength_a against K * F(2n + 1) mod 2^32", "strength_a", gen_small,
               ref_unreduced, count=100, seconds=4, seed=2)
checks.against("strength_e against K * F(2n + 1) mod 2^32", "strength_e", gen,
               ref_unreduced, count=150, seconds=4, seed=3)
checks.against("strength_b against its 32-bit product", "strength_b", gen, ref_b,
               count=150, seconds=4, seed=4)
checks.against("strength_c against K * F(2n + 1) mod p", "strength_c", gen, ref_c,
               count=150, seconds=4, seed=5)
checks.against("strength_d against its wrapped, reduced product", "strength_d", gen, ref_d,
               count=150, seconds=4, seed=6)
checks.against("strength_f = strength_c without the line end", "strength_f", gen,
               lambda t: ref_c(t)[:-1], count=150, seconds=4, seed=5)
sys.exit(checks.finish())
