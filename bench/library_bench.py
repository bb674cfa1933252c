"""Library at the full 100005 requests, every request accepted (x + z <= y),
so that every program reads them all, sorts them and runs its whole sweep or
schedule. Releases spread over 10^9, short durations, slack up to 10^6."""
import random


def make(n):
    rng = random.Random(n)
    lines = ["%d" % n]
    for _ in range(n):
        x = rng.randint(0, 10**9)
        z = rng.randint(1, 10)
        lines.append("%d %d %d" % (x, x + z + rng.randint(0, 10**6), z))
    return "\n".join(lines) + "\n"


MIXED = ("cin-scanf", "cout")
CASES = [
    {"program": "library_a", "size": 100005, "make": make, "floor": MIXED},
    {"program": "library_b", "size": 100005, "make": make, "floor": ("cin-nosync", "cout")},
    {"program": "library_c", "size": 100005, "make": make, "floor": MIXED},
    {"program": "library_d", "size": 100005, "make": make, "floor": ("scanf", "printf")},
    {"program": "library_e", "size": 100005, "make": make, "floor": MIXED},
    {"program": "library_f", "size": 100005, "make": make, "floor": MIXED},
]
