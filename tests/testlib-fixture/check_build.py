"""testgen configured against a header folder that defines rand and srand
itself (this folder) still links under the default warnings-as-errors build,
and prints what the normal build's testgen prints.

Usage: check_build.py CMAKE SOURCE_DIR GENERATOR CXX_COMPILER REFERENCE_TESTGEN
       [MAKE_PROGRAM]
"""
import os
import shutil
import subprocess
import sys
import tempfile

cmake, source, generator, compiler, reference = sys.argv[1:6]
make_program = sys.argv[6] if len(sys.argv) > 6 else ""
fixture = os.path.dirname(os.path.abspath(__file__))

# The empty range and the short line take the failure path (exit 3); the
# sixth argument only reseeds.
COMMAND_LINES = [
    ["5", "10", "2", "1", "100"],
    ["300", "-7", "4", "-2147483648", "2147483647"],
    ["20", "3", "1", "-1000", "1000"],
    ["20", "3", "1", "-1000", "1000", "again"],
    ["3", "1", "1", "5", "1"],
    ["0", "1", "1", "5", "1"],
    ["3", "1", "1", "5"],
]


def fail(message):
    sys.exit("FAIL " + message)


def step(cmd):
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if p.returncode != 0:
        fail("%s\n%s" % (" ".join(cmd), p.stdout.decode(errors="replace")))


scratch = tempfile.mkdtemp(prefix="testgen-fixture-")
try:
    build = os.path.join(scratch, "build")
    configure = [cmake, "-S", source, "-B", build, "-G", generator,
                 "-DCMAKE_CXX_COMPILER=" + compiler,
                 "-DTESTLIB_INCLUDE_DIR=" + fixture]
    if make_program:
        configure.append("-DCMAKE_MAKE_PROGRAM=" + make_program)
    step(configure)
    step([cmake, "--build", build, "--target", "testgen"])
    built = os.path.join(build, "bin", "testgen")
    with open(built, "rb") as f:
        # Proves the header came from this folder, not the bundled stand-in.
        if b"rand is not for generators" not in f.read():
            fail("%s was not built against %s" % (built, fixture))
    print("ok   testgen links against a header that defines rand and srand")

    failed = 0
    for args in COMMAND_LINES:
        got, want = (subprocess.run([exe] + args, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE)
                     for exe in (built, reference))
        got, want = ((r.stdout, r.stderr, r.returncode) for r in (got, want))
        if got != want:
            failed += 1
            print("FAIL testgen %s: fixture build %r, normal build %r"
                  % (" ".join(args), got, want))
    print("ok   %d command lines alike in both builds" % (len(COMMAND_LINES) - failed))
    sys.exit(1 if failed else 0)
finally:
    shutil.rmtree(scratch, ignore_errors=True)
