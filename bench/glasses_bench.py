"""Glasses with 10^6 vertices in all: ten glasses of size / 10 random
vertices each, coordinates within 10^6 so that every shoelace sum fits."""
import random


def make(vertices):
    rng = random.Random(vertices)
    glasses, k = 10, vertices // 10
    lines = ["%d %d" % (glasses, 10**12)]
    for _ in range(glasses):
        lines.append("%d" % k)
        lines += ["%d %d" % (rng.randint(-10**6, 10**6), rng.randint(-10**6, 10**6))
                  for _ in range(k)]
    return "\n".join(lines) + "\n"


CASES = [
    {"program": "glasses_a", "size": 10**6, "make": make, "floor": ("scanf", "printf")},
    {"program": "glasses_b", "size": 10**6, "make": make, "floor": ("scanf", "printf")},
    {"program": "glasses_c", "size": 10**6, "make": make, "floor": ("cin", "cout")},
]
