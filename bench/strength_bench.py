"""Strength: the loop programs take 2n steps, timed at n = 10^8; strength_a
takes about n^2 steps with one table of n + 2 ints allocated per step, so it
gets n = 50000."""


def make(n):
    return "7 %d\n" % n


CASES = [{"program": "strength_" + p, "size": 10**8, "make": make, "runs": 3,
          "floor": ("cin", "cout")} for p in "bcde"]
CASES.append({"program": "strength_f", "size": 10**8, "make": make, "runs": 3,
              "floor": ("fstream", "fstream")})
CASES.append({"program": "strength_a", "size": 50000, "make": make, "runs": 3,
              "floor": ("cin", "cout")})
