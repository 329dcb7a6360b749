#!/usr/bin/env bash
# scripts/thread-check.sh [SEEDS] [STEPS]: builds the game under the thread sanitizer, plays at random on a poor network,
# then plays the online journeys, where several games, the realtime connections and the backend's threads meet.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitize -B build/tsan -DLUMINAR_SANITIZERS=thread --log-level=WARNING
cmake --build build/tsan --target luminar-drive journeys_tests
export TSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/thread-suppressions.txt ${TSAN_OPTIONS:-}"
scripts/random-play.sh tsan "${1:-4}" "${2:-2000}" --poor-network 0.1
build/tsan/bin/journeys_tests --gtest_filter='OnlineMatch*:LobbyTest*:FriendsTest*:AdvertTest*'
