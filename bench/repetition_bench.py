"""Repetition: a motif of 10 letters and a text of 10^7 random letters from a
four-letter alphabet (one scan, one comparison per character)."""
import random


def make(n):
    rng = random.Random(n)
    text = "".join(rng.choices("abcd", k=n))
    return "abcdabcdab " + text + "\n"


CASES = [{"program": "repetition_a", "size": 10**7, "make": make,
          "floor": ("cin-string", "cout")}]
