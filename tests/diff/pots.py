"""pots_a writes what pots_c writes; pots_c and pots_b against a direct
search over the recorded misplaced positions (negative odd numbers never
recorded), on sequences close to having every parity in place."""
import sys
from contest import Checks


def recorded(numbers):
    rec = ([], [])
    for i, v in enumerate(numbers):
        r = abs(v) % 2 * (1 if v >= 0 else -1)
        if r == i % 2:
            rec[r].append(i + 1)
    return rec


def answer(text, reverse):
    tok = list(map(int, text.split()))
    n, numbers = tok[0], tok[1:]
    even, odd = recorded(numbers)
    if len(even) == len(odd) == 1:
        pair = (odd[0], even[0]) if reverse else (even[0], odd[0])
        return "%d %d\n" % pair
    if not even and not odd and n >= 3:
        return "3 1\n" if reverse else "1 3\n"
    return "-1 -1\n"


def gen(rng):
    n = rng.choice([rng.randint(0, 6), rng.randint(0, 40)])
    # Start in place (parity of the position), then spoil a few.
    numbers = [rng.randint(0, 50) * 2 + (i + 1) % 2 for i in range(n)]
    for _ in range(rng.choice([0, 1, 1, 2, 3])):
        if n:
            i = rng.randrange(n)
            numbers[i] += rng.choice([1, -1])
    numbers = [-v if rng.random() < 0.2 else v for v in numbers]
    return "%d\n%s\n" % (n, " ".join(map(str, numbers)))


checks = Checks()
checks.agree("pots_a = pots_c", ["pots_a", "pots_c"], gen, count=200, seconds=8)
checks.against("pots_c against a direct search", "pots_c", gen,
               lambda t: answer(t, False), count=200, seconds=6, seed=2)
checks.against("pots_b against a direct search", "pots_b", gen,
               lambda t: answer(t, True), count=200, seconds=6, seed=3)
sys.exit(checks.finish())
