"""Largest tests for the quobrant solutions: the O(n log n) programs at
n = 300000. The random search quobrant_a does about two million draws per k,
so its run grows linearly with n: about 47 s at n = 1000, timed once here; an
earlier single run at n = 10000 took 629 s and 15 MiB."""
import random


def make(size, seed=11):
    rng = random.Random(seed)
    lines = ["%d %d %d\n" % (size, rng.randint(0, 10**6), 3)]
    lines += ["%d\n" % rng.randint(1, 10**9) for _ in range(size)]
    return "".join(lines)


CASES = [
    {"program": "quobrant_b", "size": 300000, "make": make, "floor": ("scanf", "cout")},
    {"program": "quobrant_c", "size": 300000, "make": make, "floor": ("cin", "cout")},
    {"program": "quobrant_d", "size": 300000, "make": make, "floor": ("scanf", "printf")},
    {"program": "quobrant_a", "size": 1000, "make": make, "runs": 1, "half": False,
     "floor": ("cin", "cout")},
]
