"""The sanitizer build run by hand: programs that keep their nodes to the
end pass without leak reports, and the environment still overrides."""
import os
import sys

import contest

EXAMPLE = "5 6\n1 0 2\n1 2 5\n1 -3 0\n2 1\n1 0 2\n0 2\n"


def main():
    if not contest.sanitized():
        print("ok   sanitizer defaults: not a sanitizer build, nothing to check")
        return 0
    bare = {k: v for k, v in os.environ.items()
            if k not in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}
    failed = 0
    # The variants answer differently; each must answer, and say nothing else.
    for prog in ["tarnivel_%s" % c for c in "abcdefghi"]:
        r = contest.run(prog, EXAMPLE, env=bare)
        if r.code != 0 or r.out is None or r.out.count(b"\n") != 6 or r.stderr:
            failed += 1
            print("FAIL %s without sanitizer options: %s, out %s, stderr %s" % (
                prog, contest.describe_code(r.code), contest.show(r.out), contest.show(r.stderr)))
    r = contest.run("tarnivel_a", EXAMPLE, env=dict(bare, ASAN_OPTIONS="detect_leaks=1"))
    if r.code == 0 or b"LeakSanitizer" not in r.stderr:
        failed += 1
        print("FAIL tarnivel_a with detect_leaks=1: %s, stderr %s" % (
            contest.describe_code(r.code), contest.show(r.stderr)))
    if not failed:
        print("ok   sanitizer defaults: no leak report by default, the environment overrides")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
