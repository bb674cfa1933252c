"""tarnivel_d on random tests of 25 000, 50 000 and the full 100 179 queries:
about two adds to one removal of a present segment, some re-adds of removed
segments, ends spread so that the maps and treaps grow large while pairs still
match. Doubling the queries should a little more than double the time."""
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


CASES = [{"program": "tarnivel_d", "size": size, "make": make}
         for size in (25000, 50000, 100179)]
