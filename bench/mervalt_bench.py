"""Mervalt at T = 1000 tests of 19 digits (1 to 9, the first below 9 so that N
fits in 64 bits), L = 0 and R = 2^63 - 1 so that every gap passes and the
recursions follow every cut, K drawn from 1 to 19. The size is T."""
import random


def make(t):
    rng = random.Random(5)
    lines = ["%d" % t]
    for _ in range(t):
        digits = rng.choice("12345678") + "".join(rng.choice("123456789") for _ in range(18))
        lines.append("%s 0 9223372036854775807 %d" % (digits, rng.randint(1, 19)))
    return "\n".join(lines) + "\n"


CASES = [
    {"program": "mervalt_a", "size": 1000, "make": make, "floor": ("cin", "cout")},
    {"program": "mervalt_b", "size": 1000, "make": make, "runs": 3, "floor": ("cin", "cout")},
    {"program": "mervalt_c", "size": 1000, "make": make, "floor": ("fstream-string", "fstream")},
]
