"""Magic at 100179 vertices and 100179 edges (the table limit of magic_e),
random ends and weights from 1 to 10^4. magic_e draws sides until the split
is good, seeded by the time of day, so its time varies from run to run.
magic_e also gets a test with no good split (a loop of weight 10^9 and 100178
edges of weight 1 to 10 with random ends): n is odd, so it makes 2^16
attempts, half the period of its draws, before it gives up, one run."""
import random


def make(m):
    rng = random.Random(m)
    n = m
    lines = ["%d %d" % (n, m)]
    for _ in range(m):
        lines.append("%d %d %d" % (rng.randint(1, n), rng.randint(1, n), rng.randint(1, 10**4)))
    return "\n".join(lines) + "\n"


def make_no_split(m):
    rng = random.Random(m)
    n = m
    lines = ["%d %d" % (n, m), "1 1 1000000000"]
    for _ in range(m - 1):
        lines.append("%d %d %d" % (rng.randint(1, n), rng.randint(1, n), rng.randint(1, 10)))
    return "\n".join(lines) + "\n"


STREAMS = ("cin", "cout")
CASES = [
    {"program": "magic_a", "size": 100179, "make": make, "floor": STREAMS},
    {"program": "magic_b", "size": 100179, "make": make, "floor": ("cin-scanf", "printf")},
    {"program": "magic_c", "size": 100179, "make": make, "floor": STREAMS},
    {"program": "magic_d", "size": 100179, "make": make, "floor": STREAMS},
    {"program": "magic_e", "size": 100179, "make": make, "floor": ("scanf", "printf")},
    {"program": "magic_e", "size": 100179, "label": "100179, no split", "make": make_no_split,
     "runs": 1, "half": False, "floor": ("scanf", "printf")},
]
