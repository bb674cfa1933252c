"""The variants of tarnivel_d against a brute force of the six partner rules,
each variant with its one changed rule; the unchanged copies and the bag
index against tarnivel_d itself."""
import random
import sys
from contest import Checks

BOUND = 500000000


def rule_count(l, r, present, n, variant):
    """Partners of [l, r] among the present segments, rule by rule, as the
    treap program of the given variant counts them (0 for len > n)."""
    length = r - l
    if length > n:
        return 0
    x = n - length
    lo1 = r if variant == "a" else r + 1            # rule 1: a >= lo1
    hi2 = l - x + 1 if variant == "b" else l - x    # rule 2: a < hi2
    hi5 = r + 1 if variant == "g" else r            # rule 5: b < hi5
    if variant == "e":
        marked, plus_key, hi6 = (lambda d: d <= n), (lambda b: b - n), l + 1
    elif variant == "c":
        marked, plus_key, hi6 = (lambda d: d < n - 1), (lambda b: b - n + 1), l + 2
    else:
        marked, plus_key, hi6 = (lambda d: d < n - 1), (lambda b: b - n + 2), l + 2
    s = 0
    for a, b in present:
        d = b - a
        if d == x:
            s += lo1 <= a <= BOUND
            s += -BOUND <= a < hi2
        if d == n:
            s += l - x <= a <= l
        if b == r + x:
            s += l < a <= r
        if a == l - x:
            s += l <= b < hi5
        if length == n and marked(d):
            s += plus_key(b) < hi6
            s -= a + 1 < hi6
    return s


def pair_count(l, r, present, n):
    """Partners of [l, r] by the pair rule alone, with the two bounds."""
    s = 0
    for a, b in present:
        if r < a:      # seen from [l, r] a partner to the right must start by BOUND
            s += (b - a) + (r - l) == n and a <= BOUND
        elif b < l:    # and one to the left must start at -BOUND or later
            s += (b - a) + (r - l) == n and a >= -BOUND
        else:
            s += max(b, r) - min(a, l) == n
    return s


def run_queries(text, count):
    tok = list(map(int, text.split()))
    n, q, pos = tok[0], tok[1], 2
    seg, present, answer, out = {}, {}, 0, []
    for i in range(max(q, 0)):
        kind = tok[pos]
        pos += 1
        if kind == 1:
            l, r = tok[pos], tok[pos + 1]
            pos += 2
            seg[i] = (l, r)
            answer += count(l, r, present.values(), n)
            present[i] = (l, r)
        else:
            k = tok[pos]
            pos += 1
            l, r = seg[k - 1]
            del present[k - 1]
            answer -= count(l, r, present.values(), n)
        out.append("%d\n" % answer)
    return "".join(out)


def model(variant):
    return lambda text: run_queries(
        text, lambda l, r, p, n: rule_count(l, r, p, n, variant))


def queries(rng, n, q, new_segment):
    """q queries: adds from new_segment(), copies of present segments,
    removals of present segments and re-adds of removed ones."""
    lines, present, removed = [], [], []
    for i in range(q):
        pick = rng.random()
        if present and pick < 0.3:
            k, seg = present.pop(rng.randrange(len(present)))
            removed.append(seg)
            lines.append("2 %d" % k)
            continue
        if removed and pick < 0.4:
            seg = rng.choice(removed)
        elif present and pick < 0.5:
            seg = rng.choice(present)[1]
        else:
            seg = new_segment()
        present.append((i + 1, seg))
        lines.append("1 %d %d" % seg)
    return "%d %d\n%s\n" % (n, q, "\n".join(lines))


def gen_small(rng):
    # Few coordinates and lengths around n: touching, nested and
    # identical segments meet often, so every changed rule fires.
    n = rng.randint(0, 7)

    def seg():
        l = rng.randint(-6, 8)
        return l, l + rng.randint(0, n + 2)
    return queries(rng, n, rng.randint(1, 80), seg)


def gen_bounds(rng):
    # Left ends next to +-500000000, where the bounds of the disjoint rules
    # decide by the order of the adds.
    n = rng.randint(0, 6)
    marks = [BOUND, -BOUND - n]

    def seg():
        l = rng.choice(marks) + rng.randint(-n - 2, n + 2)
        if rng.random() < 0.2:
            l = rng.randint(-5, 5)
        return l, l + rng.randint(0, n + 1)
    return queries(rng, n, rng.randint(1, 80), seg)


def model_is_pair_rule():
    # The rule brute force is only worth something if its unchanged form
    # counts exactly the pairs of the pair rule (with the two bounds).
    rng = random.Random(7)
    for i in range(400):
        text = (gen_small if i % 2 else gen_bounds)(rng)
        if model("d")(text) != run_queries(text, pair_count):
            print("FAIL rule brute force differs from the pair rule on\n" + text)
            return False
    return True


if not model_is_pair_rule():
    sys.exit(1)

checks = Checks()
for name in ("a", "b", "c", "e", "g"):
    prog = "tarnivel_" + name
    checks.against(prog + " against its changed rule", prog, gen_small,
                   model(name), count=300, seconds=3, seed=11)
checks.agree("tarnivel_f, h, i, j = tarnivel_d",
             ["tarnivel_d", "tarnivel_f", "tarnivel_h", "tarnivel_i", "tarnivel_j"],
             gen_small, count=300, seconds=6, seed=12)
checks.agree("tarnivel_j = tarnivel_d next to the bounds", ["tarnivel_d", "tarnivel_j"],
             gen_bounds, count=300, seconds=4, seed=13)
sys.exit(checks.finish())
