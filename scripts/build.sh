#!/usr/bin/env bash
# Configures and builds every program. Usage: scripts/build.sh [--sanitize]
# Jobs: CMAKE_BUILD_PARALLEL_LEVEL when set, else one per CPU.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build flags=()
if [ "${1:-}" = "--sanitize" ]; then dir=build-asan flags=(-DSANITIZE=ON); fi
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && gen=()
cmake -S . -B "$dir" "${gen[@]}" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"
