#!/usr/bin/env bash
# scripts/fuzz.sh TARGET [SECONDS]: fuzzes one reader of outside bytes. What it finds lands in tests/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitize -B build/fuzz -DLUMINAR_SANITIZERS=address,undefined,fuzzer-no-link --log-level=WARNING
cmake --build build/fuzz --target luminar-fuzz

# Some targets make a new profile for every input, which is far quicker in memory.
export FUZZ_TARGET=${1:-} FUZZ_CORPUS=build/fuzz/corpus/${1:-} TMPDIR=/dev/shm
exec build/fuzz/bin/luminar-fuzz "$FUZZ_CORPUS" -max_total_time="${2:-300}" -artifact_prefix="tests/fuzz/findings/${1:-}-"
