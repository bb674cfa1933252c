#!/usr/bin/env bash
# Builds everything, then runs one program on a shipped example the way a
# judge does and prints its answer; testgen runs on the shipped command line
# examples/testgen.args. Usage: scripts/example.sh [PROGRAM] (default cloak_e)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-cloak_e}
problem=${program%%_*}

# The programs with an example: a source PROBLEM/PROBLEM_x.cpp and a shipped
# examples/PROBLEM.in. A name outside them stops here, before a build that
# would only end in a missing file.
known=() groups=()
for input in examples/*.in; do
  p=${input#examples/} p=${p%.in}
  names=()
  for source in "$p/${p}"_*.cpp; do
    [ -f "$source" ] && names+=("${source:${#p}+1:-4}")
  done
  [ ${#names[@]} -gt 0 ] || continue
  known+=("${names[@]}")
  # cloak_a..cloak_e where the letters run on, else every name.
  group="${names[*]}"
  if [ ${#names[@]} -gt 2 ]; then
    first=${names[0]#"${p}_"} last=${names[-1]#"${p}_"}
    printf -v from %d "'$first"
    printf -v to %d "'$last"
    if [ ${#first} -eq 1 ] && [ ${#last} -eq 1 ] && [ $((to - from + 1)) -eq ${#names[@]} ]; then
      group="${names[0]}..${names[-1]}"
    fi
  fi
  groups+=("$group")
done
[ -f testgen/testgen.cpp ] && [ -f examples/testgen.args ] && known+=(testgen) groups+=(testgen)
found=
for name in "${known[@]}"; do [ "$name" = "$program" ] && found=1; done
if [ -z "$found" ]; then
  printf -v list '%s, ' "${groups[@]}"
  echo "example.sh: no program $program with an example; the programs: ${list%, }" >&2
  exit 1
fi

# A first build takes a while: say so, with its progress on standard error,
# apart from the answer.
echo "building into build/ (scripts/build.sh)..." >&2
bash scripts/build.sh >&2
if [ "$program" = testgen ]; then
  read -r -a args < examples/testgen.args
  echo "testgen ${args[*]} wrote to standard output:"
  build/bin/testgen "${args[@]}"
  exit
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "examples/$problem.in" "$work/"
(cd "$work" && "$OLDPWD/build/bin/$program")
echo "$program on examples/$problem.in wrote $problem.out:"
cat "$work/$problem.out"
