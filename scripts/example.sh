#!/usr/bin/env bash
# Builds everything, then runs one program on a shipped example the way a
# judge does and prints its answer; testgen runs on the shipped command line
# examples/testgen.args. Usage: scripts/example.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-cloak_e}
problem=${program%%_*}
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
