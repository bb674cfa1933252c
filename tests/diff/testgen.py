"""testgen reproduces the recorded command lines byte for byte, and its output
is a quobrant test that quobrant_b, quobrant_c and quobrant_d answer alike."""
import json
import os
import random
import sys
import time
from contest import Checks, describe_code, run, show

HERE = os.path.dirname(os.path.abspath(__file__))
VECTORS = os.path.join(HERE, "..", "data", "testgen-vectors.json")

checks = Checks()
with open(VECTORS, encoding="utf-8") as f:
    vectors = json.load(f)
for v in vectors:
    r = run("testgen", None, args=v["args_text"], write_input=False)
    got = (r.stdout, r.stderr, r.code)
    want = (v["stdout"].encode(), v["stderr"].encode(), v["code"])
    if got != want:
        checks.failed += 1
        print("FAIL recorded %s %s: got stdout %s stderr %s %s" % (
            v["name"], v["args_text"], show(r.stdout), show(r.stderr), describe_code(r.code)))
print("ok   %d recorded command lines checked" % len(vectors))

# Equal command lines give equal tests; a sixth argument takes part in the
# seed only.
five = ["20", "3", "1", "-1000", "1000"]
first, again, six = (run("testgen", None, args=a, write_input=False).stdout
                     for a in (five, five, five + ["again"]))
if not (first == again and first.split(b"\n")[0] == six.split(b"\n")[0] == b"20 3 1"
        and first != six and len(six.split()) == 23):
    checks.failed += 1
    print("FAIL seeding: %s / %s / %s" % (show(first, 100), show(again, 100), show(six, 100)))
else:
    print("ok   same command line, same test; a sixth argument changes only the prices")


def command_line(rng):
    low = rng.choice([0, 1, 10**6, 2**31 - 1000])
    high = min(low + rng.choice([0, 5, 1000]), 2**31 - 1)
    args = [rng.randint(0, 300), rng.randint(-50, 50), rng.randint(0, 6), low, high]
    return " ".join(map(str, args))


def answered_alike(cmd):
    test = run("testgen", None, args=cmd.split(), write_input=False)
    if test.code != 0:
        return "testgen ended with %s" % describe_code(test.code)
    b = run("quobrant_b", test.stdout)
    c = run("quobrant_c", test.stdout)
    d = run("quobrant_d", test.stdout)
    if not (b.code == c.code == d.code == 0):
        return "a solution failed on %s" % show(test.stdout, 200)
    if not (b.out == d.out == c.out + b"\n"):
        return "the solutions differ on %s" % show(test.stdout, 200)
    return None


rng = random.Random(7)
start = time.monotonic()
runs = 0
while runs < 40 and time.monotonic() - start < 10 * checks.scale:
    cmd = command_line(rng)
    err = answered_alike(cmd)
    runs += 1
    if err:
        checks.failed += 1
        print("FAIL testgen %s: %s" % (cmd, err))
        break
print("ok   testgen output answered alike by quobrant_b, _c and _d: %d runs" % runs)
sys.exit(checks.finish())
