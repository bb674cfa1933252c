"""Travelling on the widest range, 1 to 10^18 - 2 (the largest R that
travelling_c accepts): at most 162 values formed, so every program is at its
start-up cost whatever the range."""


def make(high):
    return "1 %d\n" % high


CASES = [{"program": "travelling_" + p, "size": 10**18 - 2, "make": make,
          "floor": ("cin", "cout")} for p in "abc"]
