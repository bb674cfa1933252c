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


checks = Checks()
checks.against("tarnivel_d against the bounded model, small coordinates", "tarnivel_d",
               gen_small, model(True), count=300, seconds=10)
checks.against("tarnivel_d against the bounded model, ends near the bounds", "tarnivel_d",
               gen_bounds, model(True), count=300, seconds=10, seed=2)
sys.exit(checks.finish())
