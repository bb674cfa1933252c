"""Runs contest programs the way a judge does and compares their files.

Every run gets a fresh scratch folder: PROBLEM.in is written there, the
program runs with that folder as working directory, and PROBLEM.out is read
back. Case tables (*.cases) and differential checks both build on run().
"""
import ast
import difflib
import os
import random
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"runtime error:",
                   b"ERROR: LeakSanitizer", b"WARNING: AddressSanitizer")


def bin_dir():
    d = os.environ.get("CONTEST_BIN")
    if d:
        return d
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "..", "build", "bin")


def tools_dir():
    """Test and benchmark helpers, kept out of the deliverables' folder."""
    d = os.environ.get("CONTEST_TOOLS")
    if d:
        return d
    return os.path.join(bin_dir(), "..", "tools")


def executable(program):
    exe = os.path.join(bin_dir(), program)
    if not os.path.exists(exe):
        tool = os.path.join(tools_dir(), program)
        if os.path.exists(tool):
            return tool
    return exe


def problem_of(program):
    return program.split("_")[0]


def as_bytes(value):
    if value is None:
        return None
    if isinstance(value, bytes):
        return value
    return str(value).encode("utf-8", "surrogateescape")


class Result:
    def __init__(self, out, stdout, stderr, code, seconds, timed_out):
        self.out = out          # bytes of PROBLEM.out, None if not there
        self.stdout = stdout
        self.stderr = stderr
        self.code = code        # exit code; -N for death by signal N
        self.seconds = seconds
        self.timed_out = timed_out

    def sanitizer_report(self):
        return any(m in self.stderr for m in SANITIZER_MARKS)


def sanitized():
    return os.environ.get("CONTEST_SANITIZE") == "1"


def time_scale():
    """CONTEST_TIME_SCALE stretches the case tables' time limits and the
    checks' limits and budgets alike: the sanitizer build runs slower."""
    return float(os.environ.get("CONTEST_TIME_SCALE", "1"))


def _limiter(limits):
    # A number sets soft and hard limits alike, as a shell's ulimit does; a
    # pair (soft, hard) sets them apart, None standing for unlimited.
    if not limits:
        return None
    import resource
    names = {"as": resource.RLIMIT_AS, "stack": resource.RLIMIT_STACK,
             "data": resource.RLIMIT_DATA}

    def level(v):
        return resource.RLIM_INFINITY if v is None else v

    def apply():
        for key, value in limits.items():
            soft, hard = value if isinstance(value, tuple) else (value, value)
            resource.setrlimit(names[key], (level(soft), level(hard)))
    return apply


def run(program, data=b"", problem=None, args=(), timeout=30.0,
        write_input=True, out_is_dir=False, stdin=b"", in_is_dir=False,
        out_link=None, limits=None, stdout_path=None, prefix=(), env=None,
        argv0=None, in_link=None):
    """prefix: a command line the program runs under (a launcher, a tracer);
    env: the child's whole environment (default: this one's); argv0: the
    name the program is started under; in_link: PROBLEM.in as a link there."""
    problem = problem or problem_of(program)
    exe = executable(program)
    # Launchers may be chained (setarch -R one_exec): each word that names a
    # helper runs the built one.
    prefix = [os.path.join(tools_dir(), w) if os.path.exists(os.path.join(tools_dir(), w))
              else w for w in prefix]
    work = tempfile.mkdtemp(prefix=program + ".")
    try:
        if write_input and data is not None and not in_is_dir and not in_link:
            with open(os.path.join(work, problem + ".in"), "wb") as f:
                f.write(as_bytes(data))
        if out_is_dir:
            os.mkdir(os.path.join(work, problem + ".out"))
        if in_is_dir:
            os.mkdir(os.path.join(work, problem + ".in"))
        if out_link:
            os.symlink(out_link, os.path.join(work, problem + ".out"))
        if in_link:
            os.symlink(in_link, os.path.join(work, problem + ".in"))
        start = time.monotonic()
        timed_out = False
        try:
            sink = open(stdout_path, "wb") if stdout_path else None
            try:
                command = list(prefix) + [exe] + [str(a) for a in args]
                if argv0 and not prefix:
                    command[0] = argv0
                p = subprocess.run(command, executable=exe if argv0 and not prefix else None,
                                   cwd=work, env=env,
                                   input=stdin, stdout=sink or subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=timeout,
                                   preexec_fn=_limiter(limits))
            finally:
                if sink:
                    sink.close()
            code, so, se = p.returncode, p.stdout or b"", p.stderr
        except subprocess.TimeoutExpired as e:
            timed_out = True
            code, so, se = None, e.stdout or b"", e.stderr or b""
        seconds = time.monotonic() - start
        out_path = os.path.join(work, problem + ".out")
        out = None
        if os.path.isfile(out_path) and not os.path.islink(out_path):
            with open(out_path, "rb") as f:
                out = f.read()
        return Result(out, so, se, code, seconds, timed_out)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def show(b, limit=2000):
    if b is None:
        return "(no file)"
    s = repr(b[:limit])
    return s + ("... (%d bytes)" % len(b) if len(b) > limit else "")


def diff_text(want, got):
    if want is None or got is None:
        return "  want %s\n  got  %s" % (show(want), show(got))
    w = [repr(l) for l in want.splitlines(True)]
    g = [repr(l) for l in got.splitlines(True)]
    lines = list(difflib.unified_diff(w, g, "want", "got", lineterm="", n=2))
    if len(lines) > 60:
        lines = lines[:60] + ["... (diff cut)"]
    return "\n".join("  " + l for l in lines)


def describe_code(code):
    if code is None:
        return "timeout"
    if code < 0:
        try:
            return "signal %s" % signal.Signals(-code).name
        except ValueError:
            return "signal %d" % -code
    return "exit %d" % code


# ---------------------------------------------------------------- case tables

FIELD = re.compile(r"^([a-z~-]+)((?:\s+[A-Za-z0-9_]+)*)\s*([:=])\s?(.*)$")


def parse_value(kind, text, path, lineno):
    try:
        if kind == "=":
            return eval(text, {"__builtins__": __builtins__})
        text = text.strip()
        if text[:1] in "\"'" or text[:2] in ("b'", 'b"'):
            return ast.literal_eval(text)
        return text
    except Exception as e:
        raise SystemExit("%s:%d: bad value: %s" % (path, lineno, e))


def load_cases(path):
    cases = []
    cur = None
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("["):
                cur = {"name": line.strip()[1:-1], "fields": [], "line": lineno}
                cases.append(cur)
                continue
            m = FIELD.match(line)
            if not m or cur is None:
                raise SystemExit("%s:%d: cannot read line: %s" % (path, lineno, line))
            key, progs, kind, text = m.groups()
            cur["fields"].append((key, progs.split(), parse_value(kind, text, path, lineno)))
    return cases


CODE_NAMES = {"abort": -signal.SIGABRT}


def flag(value):
    if isinstance(value, str):
        if value.lower() not in ("true", "false"):
            raise SystemExit("not true or false: %r" % value)
        return value.lower() == "true"
    return bool(value)


def run_case(case):
    """Returns a list of failure messages for one case, None if skipped."""
    opts = {"in": b"", "args": [], "timeout": 30.0, "no-in": False,
            "out-dir": False, "problem": None, "stdin": b"", "in-dir": False,
            "out-link": None, "limits": None, "release-only": False,
            "stdout-path": None, "launcher": None, "started-as": None, "in-link": None}
    run_list = []
    expect = {}      # program -> {key: value}
    generic = {}
    for key, progs, value in case["fields"]:
        if key == "run":
            run_list += value.split() if isinstance(value, str) else list(value)
        elif key in ("in", "timeout", "no-in", "out-dir", "problem", "stdin",
                     "in-dir", "out-link", "limits", "release-only", "stdout-path",
                     "launcher", "started-as", "in-link"):
            opts[key] = value
        elif key == "args":
            opts["args"] = shlex.split(value) if isinstance(value, str) else list(value)
        elif key in ("out", "err", "err~", "code", "stdout"):
            if progs:
                for p in progs:
                    expect.setdefault(p, {})[key] = value
                    if p not in run_list:
                        run_list.append(p)
            else:
                generic[key] = value
        else:
            raise SystemExit("case %r: unknown field %r" % (case["name"], key))
    failures = []
    if not run_list:
        return ["case %r names no program" % case["name"]]
    # Address-space limits cannot apply where the sanitizers' shadow memory
    # needs the space.
    if flag(opts["release-only"]) and sanitized():
        return None
    launcher = shlex.split(opts["launcher"] or "")
    if launcher and not os.path.exists(os.path.join(tools_dir(), launcher[0])) \
            and not shutil.which(launcher[0]):
        # CI installs every launcher: a skip there would hide a missing step.
        if os.environ.get("CI") == "true":
            return ["[%s] launcher %s is not installed" % (case["name"], launcher[0])]
        return None
    timeout = float(opts["timeout"]) * time_scale()
    for prog in run_list:
        want = dict(generic)
        want.update(expect.get(prog, {}))
        r = run(prog, opts["in"], problem=opts["problem"], args=opts["args"],
                timeout=timeout, write_input=not flag(opts["no-in"]),
                out_is_dir=flag(opts["out-dir"]), stdin=as_bytes(opts["stdin"]),
                in_is_dir=flag(opts["in-dir"]), out_link=opts["out-link"],
                limits=opts["limits"], stdout_path=opts["stdout-path"],
                prefix=launcher, argv0=opts["started-as"],
                in_link=opts["in-link"])
        msgs = []
        if r.timed_out:
            msgs.append("did not end within %gs" % timeout)
        if r.sanitizer_report():
            msgs.append("sanitizer report:\n" + r.stderr.decode(errors="replace")[-3000:])
        code = want.get("code", 0)
        code = CODE_NAMES.get(code, code)
        if not r.timed_out and r.code != int(code):
            msgs.append("%s, want %s" % (describe_code(r.code), describe_code(int(code))))
        if "out" in want and r.out != as_bytes(want["out"]):
            msgs.append("%s.out differs:\n%s" % (opts["problem"] or problem_of(prog),
                                                 diff_text(as_bytes(want["out"]), r.out)))
        if "stdout" in want and r.stdout != as_bytes(want["stdout"]):
            msgs.append("stdout differs:\n" + diff_text(as_bytes(want["stdout"]), r.stdout))
        if "err" in want:
            if r.stderr != as_bytes(want["err"]):
                msgs.append("stderr differs:\n" + diff_text(as_bytes(want["err"]), r.stderr))
        elif "err~" in want:
            if not re.search(as_bytes(want["err~"]), r.stderr):
                msgs.append("stderr %s does not match %r" % (show(r.stderr), want["err~"]))
        elif r.stderr and not r.sanitizer_report():
            msgs.append("unexpected stderr: " + show(r.stderr))
        if msgs:
            failures.append("[%s] %s:\n  %s" % (case["name"], prog, "\n  ".join(msgs)))
    return failures


def main_cases(paths):
    failed = 0
    total = 0
    skipped = 0
    for path in paths:
        for case in load_cases(path):
            fails = run_case(case)
            if fails is None:
                skipped += 1
                continue
            total += 1
            if fails:
                failed += 1
                for f in fails:
                    print("FAIL " + f)
    print("%d of %d cases passed" % (total - failed, total) +
          (", %d skipped in this build or for want of a launcher" % skipped if skipped else ""))
    return 1 if failed else 0


# ------------------------------------------------------- differential checks

class Checks:
    """Random differential checks with a fixed seed and bounded count and time.

    agree():    programs that must write the same PROBLEM.out bytes.
    against():  a program against a reference function (a brute force in
                Python) that maps the input text to the expected bytes.
    holds():    a property of (input, output) that every run must satisfy.
    """

    def __init__(self):
        self.failed = 0
        self.scale = time_scale()

    def _loop(self, name, gen, count, seconds, seed, body):
        rng = random.Random(seed)
        start = time.monotonic()
        done = 0
        for i in range(count):
            if time.monotonic() - start > seconds * self.scale:
                break
            data = as_bytes(gen(rng))
            err = body(data)
            done += 1
            if err:
                self.failed += 1
                print("FAIL %s (run %d, seed %d)\n  input: %s\n%s" %
                      (name, i, seed, show(data, 600), err))
                return
        print("ok   %s: %d runs in %.1fs" % (name, done, time.monotonic() - start))

    def _problem_run(self, prog, data, problem, timeout):
        r = run(prog, data, problem=problem, timeout=timeout * self.scale)
        bad = None
        if r.timed_out:
            bad = "  %s did not end" % prog
        elif r.sanitizer_report():
            bad = "  %s: sanitizer report:\n%s" % (prog, r.stderr.decode(errors="replace")[-3000:])
        elif r.code != 0:
            bad = "  %s: %s, stderr %s" % (prog, describe_code(r.code), show(r.stderr))
        return r, bad

    def agree(self, name, programs, gen, count=200, seconds=20, seed=1,
              problem=None, timeout=30.0):
        def body(data):
            first = None
            for prog in programs:
                r, bad = self._problem_run(prog, data, problem, timeout)
                if bad:
                    return bad
                if first is None:
                    first = (prog, r.out)
                elif r.out != first[1]:
                    return "  %s and %s differ:\n%s" % (first[0], prog,
                                                        diff_text(first[1], r.out))
            return None
        self._loop(name, gen, count, seconds, seed, body)

    def against(self, name, program, gen, reference, count=200, seconds=20,
                seed=1, problem=None, timeout=30.0):
        def body(data):
            r, bad = self._problem_run(program, data, problem, timeout)
            if bad:
                return bad
            want = as_bytes(reference(data.decode("utf-8", "surrogateescape")))
            if r.out != want:
                return "  %s differs from the reference:\n%s" % (program, diff_text(want, r.out))
            return None
        self._loop(name, gen, count, seconds, seed, body)

    def holds(self, name, program, gen, prop, count=200, seconds=20, seed=1,
              problem=None, timeout=30.0):
        def body(data):
            r, bad = self._problem_run(program, data, problem, timeout)
            if bad:
                return bad
            msg = prop(data.decode("utf-8", "surrogateescape"), r.out)
            if msg is True or msg is None:
                return None
            return "  %s: %s\n  output: %s" % (program, msg or "property fails", show(r.out))
        self._loop(name, gen, count, seconds, seed, body)

    def finish(self):
        return 1 if self.failed else 0


if __name__ == "__main__":
    sys.exit(main_cases(sys.argv[1:]))
