"""quobrant_c and quobrant_d print the least cost over every number of full
groups; quobrant_b reaches the same numbers for non-negative prices; the
random search of quobrant_a never goes below the best of all splits."""
import sys
from contest import Checks, run

INT_MIN, INT_MAX = -2**31, 2**31 - 1


def parse(text):
    t = text.split()
    n, fee, free = int(t[0]), int(t[1]), int(t[2])
    return n, fee, free, [int(x) for x in t[3:3 + n]]


def full_group_best(text):
    """For every k, the least cost over j full groups of the dearest items."""
    n, fee, free, prices = parse(text)
    p = sorted(prices, reverse=True)
    pre = [0]
    for x in p:
        pre.append(pre[-1] + x)
    answers = []
    for k in range(1, n + 1):
        f = k + free
        best, acc = None, 0
        for j in range(n // f + 1):
            g = j * f
            rest = n - g
            if rest == 0:
                cost = acc
            elif rest >= f:
                cost = acc + fee + pre[n - free] - pre[g]
            else:
                cost = acc + fee + pre[n] - pre[g]
            best = cost if best is None else min(best, cost)
            if g + f <= n:
                acc += fee + pre[g + k] - pre[g]
        answers.append(best)
    return "".join("%d " % v for v in answers)


def partitions(items):
    if not items:
        yield []
        return
    first, rest = items[0], items[1:]
    for part in partitions(rest):
        yield [[first]] + part
        for i in range(len(part)):
            yield part[:i] + [[first] + part[i]] + part[i + 1:]


def true_best(n, fee, free, prices):
    """For every k, the least cost over all splits (the random search treats a
    negative free_count as 0)."""
    free = max(free, 0)
    best = [None] * n
    for part in partitions(prices):
        for k in range(1, n + 1):
            total = 0
            for group in part:
                g = sorted(group)
                if len(g) >= k + free:
                    g = g[free:]
                total += fee + sum(g)
            if best[k - 1] is None or total < best[k - 1]:
                best[k - 1] = total
    return best


def test_text(n, fee, free, prices):
    return "%d %d %d\n%s" % (n, fee, free, "".join("%d\n" % p for p in prices))


def gen(lo, hi, nmax, fee_range, free_max):
    def make(rng):
        n = rng.randint(0, nmax)
        spread = rng.choice([3, 100, hi])
        prices = [max(lo, min(hi, rng.randint(-spread, spread))) for _ in range(n)]
        return test_text(n, rng.randint(*fee_range), rng.randint(0, free_max), prices)
    return make


def with_line_end(ref):
    return lambda text: ref(text) + "\n"


def random_search_bound(text, out):
    n, fee, free, prices = parse(text)
    values = [int(v) for v in out.split()]
    if out != "".join("%d " % v for v in values).encode() or len(values) != n:
        return "want %d numbers, each followed by one blank" % n
    best = true_best(n, fee, free, prices)
    for k, (v, b) in enumerate(zip(values, best), 1):
        if v < b:
            return "k = %d: %d is below the best split, %d" % (k, v, b)
    return None


checks = Checks()
for prog in ("quobrant_c", "quobrant_d"):
    ref = full_group_best if prog == "quobrant_c" else with_line_end(full_group_best)
    checks.against(prog + " against every number of full groups, n <= 7", prog,
                   gen(-30, 30, 7, (-20, 20), 8), ref, count=300, seconds=5)
    checks.against(prog + " against every number of full groups, n <= 2000", prog,
                   gen(INT_MIN, INT_MAX, 2000, (INT_MIN, INT_MAX), 40), ref,
                   count=50, seconds=5, seed=2)
checks.against("quobrant_b against every number of full groups, n <= 7, prices >= 0",
               "quobrant_b", gen(0, 30, 7, (-20, 20), 8), with_line_end(full_group_best),
               count=300, seconds=5, seed=3)
checks.against("quobrant_b against every number of full groups, n <= 2000, prices >= 0",
               "quobrant_b", gen(0, INT_MAX, 2000, (INT_MIN, INT_MAX), 40),
               with_line_end(full_group_best), count=50, seconds=5, seed=4)
checks.holds("quobrant_a never below the best split, n <= 7", "quobrant_a",
             gen(-30, 30, 7, (-20, 20), 8), random_search_bound, count=40, seconds=6,
             seed=5)


def c_and_d_agree(text, out_d):
    r = run("quobrant_c", text)
    if r.code != 0:
        return "quobrant_c ended with %r" % r.code
    if out_d != r.out + b"\n":
        return "quobrant_c and quobrant_d differ"
    r = run("quobrant_b", text)
    if r.code != 0 or r.out != out_d:
        return "quobrant_b differs"
    return None


def largest(rng):
    n = 300179
    return test_text(n, rng.randint(0, 1000), rng.randint(0, 5),
                     [rng.randint(0, 10**6) for _ in range(n)])


checks.holds("quobrant_b = quobrant_c = quobrant_d at the largest n of quobrant_d",
             "quobrant_d", largest, c_and_d_agree, count=1, seconds=15, seed=6)
sys.exit(checks.finish())
