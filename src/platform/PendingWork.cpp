/*
 * Keeps a list of all living `PendingWork` objects and tells whether one of them still holds up
 * game time. Each enlists itself by address when made and leaves when destroyed, which is why it
 * cannot be copied.
 */
#include "platform/PendingWork.h"

#include <algorithm>

#include "platform/Singleton.h"

namespace luminar {
namespace {

constexpr std::chrono::seconds PATIENCE{8};

using AllWork = std::vector<PendingWork*>;

}  // namespace

PendingWork::PendingWork(std::function<bool()> isPending) : isPending(std::move(isPending)) {
    Lazy<AllWork>().push_back(this);
}

PendingWork::~PendingWork() {
    // `Peek` does not create the list, so work that dies after the list was released leaves no new
    // singleton behind.
    if (AllWork* all = Singletons::Peek<AllWork>()) std::erase(*all, this);
}

bool PendingWork::Any() {
    return std::ranges::any_of(Lazy<AllWork>(), &PendingWork::HoldsTime);
}

bool PendingWork::HoldsTime() {
    if (!isPending()) {
        pendingSince.reset();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    // Only the first pending answer sets the start. Work pending for 7 seconds still holds time,
    // at 8 it no longer does, and it gets new patience only after it was seen not pending.
    if (!pendingSince) pendingSince = now;
    return now - *pendingSince < PATIENCE;
}

}  // namespace luminar
