"""Largest tests for the quobrant solutions: the O(n log n) programs at
n = 300000, the random search at n = 1000 and 10000 (its work grows with n)."""
import random


def make(size, seed=11):
    rng = random.Random(seed)
    lines = ["%d %d %d\n" % (size, rng.randint(0, 10**6), 3)]
    lines += ["%d\n" % rng.randint(1, 10**9) for _ in range(size)]
    return "".join(lines)


CASES = [
    {"program": "quobrant_b", "size": 300000, "make": make},
    {"program": "quobrant_c", "size": 300000, "make": make},
    {"program": "quobrant_d", "size": 300000, "make": make},
    {"program": "quobrant_a", "size": 1000, "make": make, "runs": 1},
    {"program": "quobrant_a", "size": 10000, "make": make, "runs": 1},
]
