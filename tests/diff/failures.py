"""A problem file that opens as a regular file and fails at its first read.

PROBLEM.in is a link to /proc/self/mem: the program opens its own memory,
whose first page is never mapped, so the first read fails with EIO. A
directory cannot stand in here: the programs that reopen standard input
refuse it at the opening. One program per way of reading.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import contest  # noqa: E402

CASES = [
    # (program, why it stands here, whether it stops before writing anything)
    ("library_b", "unsynchronised cin reads the file itself", True),
    # The error is seen at exit, after the answer to an empty input.
    ("library_d", "scanf through standard input", False),
    ("mervalt_c", "an input file stream", True),
]


def run_on_unreadable(program):
    problem = contest.problem_of(program)
    work = tempfile.mkdtemp(prefix=program + ".")
    try:
        os.symlink("/proc/self/mem", os.path.join(work, problem + ".in"))
        p = subprocess.run([os.path.join(contest.bin_dir(), program)], cwd=work,
                           capture_output=True, timeout=30)
        out_path = os.path.join(work, problem + ".out")
        out = open(out_path, "rb").read() if os.path.isfile(out_path) else None
        return p.returncode, p.stderr, out
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    failed = 0
    for program, why, stops_first in CASES:
        problem = contest.problem_of(program)
        code, err, out = run_on_unreadable(program)
        want_err = ("%s: cannot read %s.in\n" % (program, problem)).encode()
        msgs = []
        if code != 2:
            msgs.append("%s, want exit 2" % contest.describe_code(code))
        if err != want_err:
            msgs.append("stderr %s, want %s" % (contest.show(err), contest.show(want_err)))
        # The output is opened before the first read.
        if stops_first and out != b"":
            msgs.append("%s.out %s, want it empty" % (problem, contest.show(out)))
        if msgs:
            failed += 1
            print("FAIL %s (%s):\n  %s" % (program, why, "\n  ".join(msgs)))
        else:
            print("ok   %s: a read error stops it (%s)" % (program, why))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
