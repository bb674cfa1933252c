"""bench.py's names: a problem takes its rows, a program its own, and a name
with no rows stops at once instead of printing an empty table."""
import glob
import os
import subprocess
import sys

root = sys.argv[1]
script = os.path.join(root, "bench", "bench.py")
sys.path.insert(0, os.path.dirname(script))
import bench  # noqa: E402
problems = sorted(os.path.basename(f)[:-9]
                  for f in glob.glob(os.path.join(root, "bench", "*_bench.py")))
failed = []


def programs(chosen):
    return [c["program"] for _, rows in chosen for c in rows]


trick = programs(bench.select(["trick"]))
for names, want in [
        (["trick_a"], [p for p in trick if p == "trick_a"]),
        (["trick_a", "pots_d"], ["pots_d"] + [p for p in trick if p == "trick_a"]),
        (["trick", "trick_a"], trick),
        (["trick_a", "trick"], trick)]:
    got = programs(bench.select(names))
    if got != want or not got:
        failed.append("%s: rows of %s, want %s" % (names, got, want))
if [p for p, _ in bench.select([])] != problems:
    failed.append("no names: not every problem's rows")

# cloak has no rows; the other two are no problem or program at all.
for names in (["nosuch"], ["cloak_e"], ["cloak"], ["trick_a", "trick_z"]):
    p = subprocess.run([sys.executable, script] + names, capture_output=True, text=True)
    lines = p.stderr.splitlines()
    if (p.returncode == 0 or p.stdout or len(lines) != 1 or names[-1] not in lines[0]
            or any(pr not in lines[0].split() for pr in problems)):
        failed.append("%s: exit %d, stdout %r, stderr %r" % (names, p.returncode,
                                                             p.stdout, p.stderr))
for f in failed:
    print("FAIL " + f)
print("%d of the name checks failed" % len(failed) if failed else "ok")
sys.exit(1 if failed else 0)
