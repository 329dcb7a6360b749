#!/usr/bin/env bash
# scripts/random-play.sh PRESET SEEDS STEPS [DRIVE OPTION...]: plays at random from the boot, seeds 1 to SEEDS side by
# side, each for STEPS steps of the monkey. Prints the scenes that each run reached, and the complaints and the end of the
# log of each run that failed; exits non-zero when any did. For example:
#   scripts/random-play.sh sanitize 20 5000 --poor-network 0.1
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1 seeds=$2 steps=$3
shift 3
drive=build/$preset/bin/luminar-drive
[[ -x $drive ]] || { echo "random-play: build $drive first" >&2; exit 2; }

logs=$(mktemp -d)
# The graphics driver leaves allocations behind when it is unloaded at the end, where no name can be put to them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
play() {
    local seed=$1
    shift
    printf 'monkey %s\n' "$steps" | "$drive" --seed "$seed" "$@" >"$logs/$seed.out" 2>"$logs/$seed.err" \
        && echo ok >"$logs/$seed.status" || echo failed >"$logs/$seed.status"
}
export -f play
export drive steps logs
seq "$seeds" | xargs -P "${JOBS:-4}" -I{} bash -c 'play {} "$@"' _ "$@"

failed=0
for seed in $(seq "$seeds"); do
    scenes=$(grep -o '"scenes":\[[^]]*\]' "$logs/$seed.out" | tail -1 | tr -d '"[]' | sed 's/scenes://')
    echo "seed $seed: $(cat "$logs/$seed.status"), in ${scenes:-no scene}"
    if [[ $(cat "$logs/$seed.status") != ok ]]; then
        failed=1
        grep -o '"error":"[^"]*"' "$logs/$seed.out" | sed 's/^/    /' || true
        tail -n 15 "$logs/$seed.err" | sed 's/^/    /'
    fi
done
echo "logs in $logs"
exit $failed
