"""The three glasses programs against an exact rational computation of V over
the total area, rounded as the programs round: the quotient to a 64-bit
significand, then to double (glasses_b rounds V to double first). Half of the
inputs are built so that the quotient lies within half a 64-bit unit of a
midpoint between two doubles, where one double division would print another
last digit."""
import sys
from fractions import Fraction
from contest import Checks

INT_MIN, INT_MAX = -2**31, 2**31 - 1


def round_sig(q, bits):
    """q rounded to a binary significand of `bits` bits, ties to even."""
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    scale = Fraction(2) ** (bits - 1 - e)
    m = q * scale
    n = m.numerator // m.denominator
    rest = m - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2):
        n += 1
    return sign * Fraction(n) / scale


def shoelace(points):
    k = len(points)
    return sum(points[i][0] * points[(i + 1) % k][1] - points[i][1] * points[(i + 1) % k][0]
               for i in range(k))


def parse(text):
    tok = list(map(int, text.split()))
    count, volume, pos, total = tok[0], tok[1], 2, 0
    for _ in range(count):
        k = tok[pos]
        pos += 1
        pts = [(tok[pos + 2 * i], tok[pos + 2 * i + 1]) for i in range(k)]
        pos += 2 * k
        total += abs(shoelace(pts))
    return volume, total


def level_a(text):
    volume, total = parse(text)
    return float(round_sig(round_sig(Fraction(2 * volume, total), 64), 53))


def level_b(text):
    volume, total = parse(text)
    q = round_sig(Fraction(float(volume)) / total, 64)
    return float(round_sig(2 * q, 53))


def write(volume, glasses):
    lines = ["%d %d" % (len(glasses), volume)]
    for pts in glasses:
        lines.append(" ".join([str(len(pts))] + ["%d %d" % p for p in pts]))
    return "\n".join(lines) + "\n"


def random_polygons(rng):
    reach = rng.choice([10, 1000, 2**20, 2**30])
    while True:
        glasses = []
        for _ in range(rng.randint(1, 4)):
            k = rng.choice([0, 1, 2, 3, 3, 4, 5, 8])
            glasses.append([(rng.randint(-reach, reach), rng.randint(-reach, reach))
                            for _ in range(k)])
        total = sum(abs(shoelace(g)) for g in glasses)
        if 0 < total < 2**62:
            break
    volume = rng.choice([rng.randint(-100, 100), rng.randint(-2**53, 2**53),
                         rng.randint(-2**63, 2**63 - 1)])
    return write(volume, glasses)


def near_midpoint(rng):
    # A right triangle of doubled area T = a * b and a V with 2V / T within
    # half a 64-bit unit of a 54-bit midpoint M (so the 64-bit rounding
    # lands on M and the second rounding is a tie).
    while True:
        a, b = rng.randint(2**5, 2**15), rng.randint(2**5, 2**15)
        t = a * b
        e = rng.randint(54, 62) - t.bit_length()
        m = Fraction(2 * rng.randint(2**52, 2**53 - 1) + 1) * Fraction(2) ** (e - 54)
        two_v = round(m * t)
        two_v += two_v % 2
        q = Fraction(two_v, t)
        if q != m and round_sig(q, 64) == m:
            volume = two_v // 2 * rng.choice([1, -1])
            return write(volume, [[(0, 0), (a, 0), (0, b)]])


def mixed(rng):
    return near_midpoint(rng) if rng.random() < 0.5 else random_polygons(rng)


checks = Checks()
checks.against("glasses_a against exact arithmetic", "glasses_a", mixed,
               lambda t: "%.10f\n" % level_a(t), count=300, seconds=8)
checks.against("glasses_b against exact arithmetic", "glasses_b", mixed,
               lambda t: "%.8f\n" % level_b(t), count=300, seconds=8, seed=2)
checks.against("glasses_c against exact arithmetic", "glasses_c", mixed,
               lambda t: "%.20g\n" % level_a(t), count=300, seconds=8, seed=3)
sys.exit(checks.finish())
