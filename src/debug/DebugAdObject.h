#pragma once

#include "ui/view/View.h"

namespace luminar {

/// A see-through bar that hangs from its parent's origin and marks the room a banner takes.
class DebugAdObject final : public ViewBase {
public:
    /// Null, and nothing is made, outside a debug build.
    static DebugAdObject* CreateObject(NodeOf parent);

private:
    void Init();
};

}  // namespace luminar
