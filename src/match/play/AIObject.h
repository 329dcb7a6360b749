#pragma once

#include "engine/AIWorker.h"
#include "platform/PendingWork.h"
#include "platform/scene/Component.h"
#include "ui/view/NodeOf.h"

namespace luminar {

/// The computer's thread as a part of the scene: it ends with its node, and a driven run lets no game time pass while
/// it searches.
class AIObject final : public Component, public AIWorker {
public:
    static AIObject& CreateObject(NodeOf parent);

private:
    void OnDestroy() override { Interrupt(); }

    PendingWork search{[this] { return state() == State::START_SEARCH || state() == State::SEARCHING; }};
};

}  // namespace luminar
