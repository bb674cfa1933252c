"""Random checks of the trick programs.

YES inputs are built backwards: start from a square pair and undo batches of
cuts, so the expected count is known without running any program. NO inputs
come from nudging a built input or from small random sides.
"""
import math
import re
import sys
import time
from contest import Checks, run, show, describe_code

M64 = 1 << 64


def wrap(x):
    x %= M64
    return x - M64 if x >= 1 << 63 else x


def quot(x, y):
    r = abs(x) // abs(y)
    return wrap(-r if (x < 0) != (y < 0) else r)


def build(rng, steps, kmax, cap):
    """Undoes up to `steps` batches from a square pair. Returns the four
    sides, the count the programs must print and the batches undone."""
    s = rng.randint(1, 3)
    r1, r2, count, done = [s, s], [s, s], 1, 0
    for _ in range(steps):
        # a stays, b' grew by k*d; d stays, c' grew by k*a. The forward cut
        # takes the same sides only if each pair is then in cutting order.
        opts = [(r1[i], r1[1 - i], r2[1 - j], r2[j]) for i in (0, 1) for j in (0, 1)
                if r1[i] <= r1[1 - i] + r2[j] and r2[j] <= r2[1 - j] + r1[i]]
        a, bp, cp, d = rng.choice(opts)
        lim = min(kmax, (cap - bp) // d, (cap - cp) // a)
        if lim < 1:
            break
        # Mostly small batches (they change the shapes), some large ones.
        k = max(1, min(lim, int(math.exp(rng.uniform(0, math.log(lim + 1))))))
        r1, r2 = [a, bp + k * d], [cp + k * a, d]
        rng.shuffle(r1)
        rng.shuffle(r2)
        count += k
        done += 1
    return r1[0], r1[1], r2[0], r2[1], count, done


def text(sides):
    return "%d %d %d %d\n" % tuple(sides)


expected = {}      # input text -> count, for built inputs


def gen_yes(rng, steps=12, kmax=3000, cap=10**6):
    a, b, c, d, count, _ = build(rng, rng.randint(0, steps), kmax, cap)
    t = text((a, b, c, d))
    expected[t] = count
    return t


def gen_positive(rng):
    pick = rng.random()
    if pick < 0.55:
        return gen_yes(rng)
    if pick < 0.85:
        sides = list(build(rng, rng.randint(1, 12), 3000, 10**6)[:4])
        i = rng.randrange(4)
        sides[i] = max(1, sides[i] + rng.choice([-2, -1, 1, 2]))
        return text(sides)
    return text([rng.randint(1, 40) for _ in range(4)])


def gen_with_zero(rng):
    if rng.random() < 0.5:
        sides = list(build(rng, rng.randint(0, 6), 30, 1000)[:4])
    else:
        sides = [rng.randint(0, 8) for _ in range(4)]
    sides[rng.randrange(4)] = 0
    return text(sides)


def gen_signed_small(rng):
    return text([rng.randint(-15, 15) for _ in range(4)])


def gen_signed_any(rng):
    def one():
        pick = rng.random()
        if pick < 0.3:
            return rng.randint(-15, 15)
        if pick < 0.45:
            return rng.choice([-2**63, -2**63 + 1, 2**63 - 1, 2**62, -2**62, 1, -1])
        if pick < 0.7:
            return rng.randint(2**62, 2**63 - 1) * rng.choice([1, -1])
        return rng.randint(-2**63, 2**63 - 1)
    return text([one() for _ in range(4)])


VERDICT = re.compile(rb"^(YES\n-?\d+\n|NO\n)$")


def verdict_form(_, out):
    return bool(out and VERDICT.match(out)) or "not one verdict"


# --------------------------------------------------- trick_a, step by step

def trick_a_model(sides, passes):
    """trick_a's moves with a pass limit in place of the clock; None when the
    limit is reached (trick_a would then answer NO at its budget)."""
    a, b, c, d = sides
    n = 0

    def bisect(hi, P):
        lo = 0
        while lo + 1 < hi:
            mid = (lo + hi) // 2
            if P(mid - 1):
                lo = mid
            else:
                hi = mid
        return lo

    for _ in range(passes):
        if a < b:
            a, b = b, a
        if c > d:
            c, d = d, c
        if a != 0 and b != 0:
            def P(j):
                C, D = wrap(c - j * a), wrap(d - j * b)
                return C < D and C > a and D > b
            lo = bisect(min(wrap(quot(c, a) + 7), wrap(quot(d, b) + 7)), P)
            c, d, n = wrap(c - lo * a), wrap(d - lo * b), n + lo
        if c != 0 and d != 0:
            def P(j):
                return (wrap(c - j * a) < d and wrap(b - j * d) < a and
                        wrap(a - j * c) > c and wrap(b - j * d) > d)
            lo = bisect(min(wrap(quot(a, c) + 7), wrap(quot(b, d) + 7)), P)
            a, b, n = wrap(a - lo * c), wrap(b - lo * d), n + lo
        if b != 0 and c != 0:
            def P(j):
                return (wrap(c - j * a) < d and wrap(b - j * d) < a and
                        wrap(d - j * b) > b and wrap(a - j * c) > c)
            lo = bisect(min(wrap(quot(a, c) + 7), wrap(quot(d, b) + 7)), P)
            a, d, n = wrap(a - lo * c), wrap(d - lo * b), n + lo
        if c == a and b == d and b == c:
            return "YES\n%d\n" % wrap(n + 1)
    return None


def gen_trick_a(rng):
    # Only inputs that end with YES: a NO costs trick_a its whole budget.
    while True:
        if rng.random() < 0.7:
            t = gen_yes(rng, steps=8, kmax=10**6, cap=10**9)
        else:
            t = text([rng.randint(0, 12) for _ in range(4)])
        if trick_a_model(list(map(int, t.split())), 60):
            return t


checks = Checks()
checks.against("trick_e counts the cuts undone from a square", "trick_e", gen_yes,
               lambda t: "YES\n%d\n" % expected[t], count=300, seconds=3)
checks.agree("positive sides: trick_b, trick_c, trick_d, trick_e, trick_g agree",
             ["trick_e", "trick_b", "trick_c", "trick_d", "trick_g"],
             gen_positive, count=300, seconds=10, seed=2)
checks.agree("sides with a 0: trick_b, trick_d, trick_e agree",
             ["trick_e", "trick_b", "trick_d"], gen_with_zero,
             count=200, seconds=3, seed=3)
checks.agree("signed sides: trick_e = trick_f", ["trick_e", "trick_f"], gen_signed_small,
             count=200, seconds=2, seed=4)
for prog in ("trick_c", "trick_d", "trick_g"):
    checks.holds("any 64-bit sides: %s ends with one verdict" % prog, prog, gen_signed_any,
                 verdict_form, count=200, seconds=2, seed=5, timeout=10)
checks.against("trick_a against its moves replayed", "trick_a", gen_trick_a,
               lambda t: trick_a_model(list(map(int, t.split())), 60),
               count=200, seconds=3, seed=6)


def large_sides(count=30, seed=7, seconds=3):
    """Built inputs near 10^18: the batch programs print the count and
    trick_b takes no more passes (trace lines) than twice the batches undone."""
    import random
    rng = random.Random(seed)
    start = time.monotonic()
    done = 0
    for i in range(count):
        if time.monotonic() - start > seconds * checks.scale:
            break
        a, b, c, d, want, steps = build(rng, rng.randint(1, 40), 10**17, 10**18)
        t = text((a, b, c, d))
        for prog in ("trick_b", "trick_c", "trick_d"):
            r = run(prog, t, timeout=10)
            bad = None
            if r.timed_out or r.code != 0:
                bad = describe_code(r.code)
            elif r.out != ("YES\n%d\n" % want).encode():
                bad = "printed %s, want YES %d" % (show(r.out), want)
            elif prog == "trick_b" and r.stderr.count(b"\n") > 2 * steps + 2:
                bad = "%d passes for %d batches undone" % (r.stderr.count(b"\n"), steps)
            if bad:
                checks.failed += 1
                print("FAIL large sides (run %d, seed %d)\n  input: %s\n  %s: %s"
                      % (i, seed, t.strip(), prog, bad))
                return
        done += 1
    print("ok   large sides: trick_b, trick_c, trick_d in few passes: %d runs in %.1fs"
          % (done, time.monotonic() - start))


def budget():
    """trick_a gives up only after 1.9 s of process clock (one run: it costs
    that long). The input also divides the smallest value by -1."""
    r = run("trick_a", "-1 -1 -9223372036854775808 0\n", timeout=20)
    if r.code != 0 or r.out != b"NO\n" or r.seconds < 1.89 or r.seconds > 10 * checks.scale:
        checks.failed += 1
        print("FAIL trick_a budget: %s, %s after %.2fs" % (describe_code(r.code), show(r.out), r.seconds))
    else:
        print("ok   trick_a budget: NO after %.2fs" % r.seconds)


large_sides()
budget()
sys.exit(checks.finish())
