"""Pots at n = 10^6 numbers drawn from -10^9 to 10^9 (one pass, every
misplaced index appended). pots_d reads only n."""
import random


def make(n):
    rng = random.Random(n)
    return "%d\n%s\n" % (n, " ".join(str(rng.randint(-10**9, 10**9)) for _ in range(n)))


CASES = [{"program": "pots_" + p, "size": 10**6, "make": make, "floor": ("cin", "cout")}
         for p in "abc"]
CASES.append({"program": "pots_d", "size": 10**6, "make": make, "floor": ("cin", "cout", 1)})
