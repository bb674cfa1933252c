"""Random checks of the tarnivel programs: the treap program against a model
of its bounded pair count, and against the brute forces, which must agree
with each other and with an unbounded model everywhere."""
import sys
from contest import Checks

INT_MIN, INT_MAX = -2**31, 2**31 - 1
BOUND = 500000000


def wrap(v):
    return (v - INT_MIN) % 2**32 + INT_MIN


def parse(text):
    t = list(map(int, text.split()))
    n, q, pos, queries = t[0], t[1], 2, []
    for _ in range(max(q, 0)):
        if t[pos] == 1:
            queries.append((t[pos + 1], t[pos + 2]))
            pos += 3
        else:
            queries.append(t[pos + 1])
            pos += 2
    return n, queries


def model(bounded):
    """The running pair count. bounded: a disjoint partner counts only when its
    left end is <= BOUND (partner to the right of the changed segment) or
    >= -BOUND (partner to the left)."""
    def answer(text):
        n, queries = parse(text)
        segs, present, total, out = {}, set(), 0, []

        def partners(l, r):
            count = 0
            for j in present:
                a, b = segs[j]
                if b < l or r < a:
                    if wrap(wrap(b - a) + wrap(r - l)) != n:
                        continue
                    if bounded and (a > BOUND if a > r else a < -BOUND):
                        continue
                    count += 1
                elif wrap(max(b, r) - min(a, l)) == n:
                    count += 1
            return count

        for i, query in enumerate(queries):
            if isinstance(query, tuple):
                segs[i] = query
                total += partners(*query)
                present.add(i)
            else:
                present.discard(query - 1)
                total -= partners(*segs[query - 1])
            out.append("%d\n" % total)
        return "".join(out)
    return answer


def make_test(rng, n, q, new_segment, removal_share=0.35):
    """Adds of new segments, removals of present ones and re-adds of removed
    ones; removal types other than 1 vary."""
    lines, present, removed, segs = [], [], [], {}
    for i in range(q):
        if present and rng.random() < removal_share:
            j = present.pop(rng.randrange(len(present)))
            removed.append(j)
            lines.append("%d %d" % (rng.choice([0, 2, -1, 0, 2, 7]), j + 1))
            continue
        if removed and rng.random() < 0.3:
            seg = segs[removed.pop(rng.randrange(len(removed)))]
        else:
            seg = new_segment(rng)
        segs[i] = seg
        present.append(i)
        lines.append("1 %d %d" % seg)
    return "%d %d\n%s\n" % (n, q, "\n".join(lines))


def gen_small(rng):
    n = rng.randint(0, 8)
    lo, hi = -rng.randint(1, 6), rng.randint(1, 6)

    def seg(rng):
        l = rng.randint(lo, hi)
        return l, l + rng.randint(0, n + 2)
    return make_test(rng, n, rng.randint(1, 40), seg)


def gen_bounds(rng):
    # Left ends around 0 and around both bounds, so that disjoint pairs
    # straddle them in both orders.
    n = rng.choice([0, 1, 3, 10])
    centres = [0, BOUND, -BOUND, BOUND - n, -BOUND - n]

    def seg(rng):
        l = rng.choice(centres) + rng.randint(-3, 3)
        return l, l + rng.randint(0, n)
    return make_test(rng, n, rng.randint(1, 30), seg)


def gen_wide(rng):
    # Any 32-bit ends, so lengths and unions wrap; n is the union of two of
    # the segments so that pairs still match.
    pool = [INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, -BOUND - 1, BOUND + 1, 0, -1,
            rng.randint(INT_MIN, INT_MAX), rng.randint(INT_MIN, INT_MAX)]

    def seg(rng):
        a, b = rng.choice(pool) + rng.randint(0, 1), rng.choice(pool) - rng.randint(0, 1)
        a, b = wrap(a), wrap(b)
        return min(a, b), max(a, b)
    (a, b), (c, d) = seg(rng), seg(rng)
    if b < c or d < a:
        n = wrap(wrap(b - a) + wrap(d - c))
    else:
        n = wrap(max(b, d) - min(a, c))
    return make_test(rng, n, rng.randint(1, 30), seg)


def gen_long(rng):
    n = rng.randint(0, 30)

    def seg(rng):
        l = rng.randint(-40, 40)
        return l, l + rng.randint(0, n + 5)
    return make_test(rng, n, rng.randint(1000, 3000), seg)


def clean_end(text, out):
    return out.count(b"\n") == len(parse(text)[1]) or "one line per query"


BRUTE = ["tarnivel_k", "tarnivel_l", "tarnivel_m"]
checks = Checks()
checks.agree("tarnivel_d = brute forces, small coordinates", ["tarnivel_d"] + BRUTE,
             gen_small, count=300, seconds=12)
checks.against("tarnivel_d against the bounded model, ends near the bounds", "tarnivel_d",
               gen_bounds, model(True), count=300, seconds=8, seed=2)
checks.against("tarnivel_l against the unbounded model, ends near the bounds", "tarnivel_l",
               gen_bounds, model(False), count=300, seconds=6, seed=3)
checks.agree("brute forces agree on wrapping 32-bit ends", BRUTE, gen_wide,
             count=200, seconds=6, seed=4)
checks.against("tarnivel_l against the unbounded model, wrapping 32-bit ends", "tarnivel_l",
               gen_wide, model(False), count=200, seconds=6, seed=5)
checks.holds("tarnivel_d ends cleanly on wrapping 32-bit ends", "tarnivel_d", gen_wide,
             clean_end, count=200, seconds=4, seed=6)
checks.agree("tarnivel_d = tarnivel_k = tarnivel_l, thousands of queries",
             ["tarnivel_d", "tarnivel_k", "tarnivel_l"], gen_long, count=10, seconds=8, seed=7)
sys.exit(checks.finish())
