#!/usr/bin/env bash
# Configures and builds every program. Usage: scripts/build.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build flags=()
if [ "${1:-}" = "--sanitize" ]; then dir=build-asan flags=(-DSANITIZE=ON); fi
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && gen=()
cmake -S . -B "$dir" "${gen[@]}" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)"
