/*
 * Joins the seven groups into one list, in the order named here, for the fuzzer program and the
 * replay test alike.
 */
#include "tests/fuzz/targets/FuzzTarget.h"

namespace luminar {

std::vector<FuzzTarget> FuzzTarget::All() {
    std::vector<FuzzTarget> all;
    for (const auto& group : {GameTargets(), FormatTargets(), ServerTargets(), TextTargets(), DoorTargets(),
                              RealtimeTargets(), SocketTargets()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace luminar
