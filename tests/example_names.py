"""example.sh's names: every program with a shipped example reaches the
build, and any other name (a problem's, a letter too far, none at all) stops
with one line on standard error before anything is built."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

root = sys.argv[1]
problems = sorted(os.path.basename(f)[:-3] for f in glob.glob(os.path.join(root, "examples", "*.in")))
programs = [os.path.basename(s)[:-4] for p in problems
            for s in sorted(glob.glob(os.path.join(root, p, p + "_*.cpp")))] + ["testgen"]

# A copy without a build folder, whose build step only says it was reached.
work = tempfile.mkdtemp(prefix="example_names.")
failed = []
try:
    copy = os.path.join(work, "repo")
    shutil.copytree(root, copy, ignore=lambda d, names: [
        n for n in names if n == ".git" or (d == root and n.startswith("build"))])
    with open(os.path.join(copy, "scripts", "build.sh"), "w") as f:
        f.write("echo BUILD REACHED\nexit 7\n")

    def example(name):
        return subprocess.run(["bash", os.path.join(copy, "scripts", "example.sh"), name],
                              capture_output=True, text=True)

    for name in programs:
        p = example(name)
        if p.returncode != 7 or "BUILD REACHED" not in p.stderr:
            failed.append("%s: refused (exit %d, stderr %r)" % (name, p.returncode, p.stderr))
    for name in ("nosuch", "cloak_z", "cloak", "testgen_a", "cloak_e x"):
        p = example(name)
        lines = p.stderr.splitlines()
        if (p.returncode == 0 or p.stdout or len(lines) != 1 or name not in lines[0]
                or any(pr not in lines[0] for pr in problems)):
            failed.append("%s: exit %d, stdout %r, stderr %r" % (name, p.returncode,
                                                                 p.stdout, p.stderr))
finally:
    shutil.rmtree(work, ignore_errors=True)
for f in failed:
    print("FAIL " + f)
print("%d of the name checks failed" % len(failed) if failed else "ok: %d programs" % len(programs))
sys.exit(1 if failed else 0)
