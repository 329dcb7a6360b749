#!/usr/bin/env bash
# scripts/fuzz.sh TARGET [SECONDS [LIBFUZZER OPTIONS]]: fuzzes one reader of outside bytes. What it finds lands in
# tests/fuzz/findings/. Several may run at once: the first builds, the others wait for it. FUZZ_JOBS caps the build's
# jobs. The targets that talk over loopback run threads, whose allocations make the leak check after every input slow,
# and wait in calls that the fuzzer's timer would interrupt: give them "-detect_leaks=0 -timeout=0". They report a hang
# themselves.
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build
(
    flock 9
    cmake --preset sanitize -B build/fuzz -DLUMINAR_SANITIZERS=address,undefined,fuzzer-no-link --log-level=WARNING
    cmake --build build/fuzz -j "${FUZZ_JOBS:-3}" --target luminar-fuzz
) 9>build/fuzz.lock

# Some targets make a new profile for every input, which is far quicker in memory.
export FUZZ_TARGET=${1:-} FUZZ_CORPUS=build/fuzz/corpus/${1:-} TMPDIR=/dev/shm
exec build/fuzz/bin/luminar-fuzz "$FUZZ_CORPUS" -max_total_time="${2:-300}" -timeout=30 -artifact_prefix="tests/fuzz/findings/${1:-}-" "${@:3}"
