"""bin/ holds the deliverables and nothing else: one executable for every
program source in a problem folder, so an organiser can run all of it."""
import glob
import os
import sys

root, bin_dir = sys.argv[1], sys.argv[2]
want = {os.path.splitext(os.path.basename(p))[0]
        for p in glob.glob(os.path.join(root, "*", "*.cpp"))
        if os.path.basename(os.path.dirname(p)) not in ("platform", "bench", "tests")
        and not os.path.basename(os.path.dirname(p)).startswith("build")}
got = set(os.listdir(bin_dir))
extra, missing = sorted(got - want), sorted(want - got)
if extra or missing:
    sys.exit("bin/ differs from the programs: extra %s, missing %s" % (extra, missing))
print("ok   bin/ holds the %d programs and nothing else" % len(want))
