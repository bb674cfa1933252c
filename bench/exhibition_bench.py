"""Exhibition at 100000 values drawn from 0 to 4095 with k = 11, the largest k
below the shortcut, so that the table programs run their full tables (4096
times k flag tests per value in exhibition_d; exhibition_b stops at its first
success)."""
import random


def make(n):
    rng = random.Random(n)
    return "%d 11\n%s\n" % (n, " ".join(str(rng.randint(0, 4095)) for _ in range(n)))


MIXED = ("cin-scanf", "cout")
CASES = [
    {"program": "exhibition_a", "size": 100000, "make": make, "floor": MIXED},
    {"program": "exhibition_b", "size": 100000, "make": make, "floor": MIXED},
    {"program": "exhibition_c", "size": 100000, "make": make, "floor": ("cin", "cout")},
    {"program": "exhibition_d", "size": 100000, "make": make, "floor": MIXED},
    {"program": "exhibition_e", "size": 100000, "make": make, "floor": ("fstream", "fstream")},
]
