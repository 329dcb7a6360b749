#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace luminar {

/// Shows the error that `BugReporter` has caught over whatever scene there is, and offers to mail it. It does nothing
/// outside a debug build.
class BugReporterView final : public Component {
private:
    void OnWake() override;
    void Step() override;
    void DrawText(const std::string& text);

    /// The first line in view.
    int scrollPos = 0;
};

}  // namespace luminar
