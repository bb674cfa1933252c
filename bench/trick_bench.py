"""Trick. The batch programs (trick_a to trick_d) on sides near 10^18: the
rectangles 1 by N and N by 1 with N = 10^18 (one batch of N - 1 cuts), and the
Fibonacci rectangles F(86) by F(87) twice (one order change per cut, the
Euclid-like worst case: 86 passes; the size is the index). trick_a also spends
its whole clock budget on 12 27 6 54. trick_c and trick_d also get the slow
input of trick/README.md, a thin rectangle against a near square
(1 4000000000000000000 2000000001 2000000000: 3999910559 passes, one run).
The one-cut programs (trick_e, trick_f, trick_g) make one pass per cut, so
they get 1 by N and N by 1 with N = 10^9 (10^18 would take about 10^9 s)."""


def long_strip(n):
    return "1 %d %d 1\n" % (n, n)


def fibonacci(k):
    f = [1, 1]
    while len(f) < k + 2:
        f.append(f[-1] + f[-2])
    return "%d %d %d %d\n" % (f[k - 1], f[k], f[k], f[k - 1])


def budget(_):
    return "12 27 6 54\n"


def thin_near_square(_):
    return "1 4000000000000000000 2000000001 2000000000\n"


def reads(p):
    return ("scanf", "printf") if p in "cg" else ("cin", "cout")


CASES = []
for p in "abcd":
    CASES.append({"program": "trick_" + p, "size": 10**18, "make": long_strip, "floor": reads(p)})
    CASES.append({"program": "trick_" + p, "size": 86, "label": "F(86) F(87)", "make": fibonacci,
                  "floor": reads(p)})
CASES.append({"program": "trick_a", "size": 4, "label": "12 27 6 54", "make": budget, "runs": 3, "half": False,
              "floor": ("cin", "cout")})
for p in "cd":
    CASES.append({"program": "trick_" + p, "size": 4, "label": "1 4*10^18 2000000001 2000000000",
                  "make": thin_near_square, "runs": 1, "half": False, "floor": reads(p)})
for p in "efg":
    CASES.append({"program": "trick_" + p, "size": 10**9, "make": long_strip, "runs": 3,
                  "floor": reads(p)})
