"""Tarnivel on random tests: about two adds to one removal of a present
segment, some re-adds of removed segments, ends spread so that the maps and
treaps grow large while pairs still match. The treap programs and the bag
index run the full 100179 queries; the brute forces get sizes they finish in
a few seconds: tarnivel_k and tarnivel_l (q * q flag tests) 40000 queries,
tarnivel_m (about q^3 / 6 pair tests) 4000."""
import random


def make(q):
    rng = random.Random(q)
    n = 1000
    lines, present, removed, segs = [], [], [], {}
    for i in range(q):
        if present and rng.random() < 0.33:
            j = present.pop(rng.randrange(len(present)))
            removed.append(j)
            lines.append("2 %d" % (j + 1))
            continue
        if removed and rng.random() < 0.2:
            seg = segs[removed.pop(rng.randrange(len(removed)))]
        else:
            l = rng.randint(-100000, 100000)
            seg = (l, l + rng.randint(0, n + 10))
        segs[i] = seg
        present.append(i)
        lines.append("1 %d %d" % seg)
    return "%d %d\n%s\n" % (n, q, "\n".join(lines))


CASES = [{"program": "tarnivel_" + p, "size": 100179, "make": make, "runs": 3,
          "floor": ("scanf", "printf")} for p in "abcdefghij"]
# tarnivel_k reads with synchronised cin tied to cout: every extraction
# flushes the answer before it, so its floor flushes every line.
CASES += [
    {"program": "tarnivel_k", "size": 40000, "make": make, "runs": 3,
     "floor": ("cin", "cout-flush")},
    {"program": "tarnivel_l", "size": 40000, "make": make, "runs": 3,
     "floor": ("scanf", "printf")},
    {"program": "tarnivel_m", "size": 4000, "make": make, "runs": 3,
     "floor": ("scanf", "printf")},
]
