#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace luminar {

class BugReporter;

/// Keeps the first error of a run, stamped with its time and scene, until it has been sent to the server. No other is
/// kept meanwhile, not even in a later run.
class MyBugReporterManager final : public Component {
public:
    static constexpr char SAVE_DATA_LABEL[] = "BugReporte";

    /// Errors are caught from its first use on.
    static MyBugReporterManager& instance();

    bool ExistErrorLog() const { return !sendData.empty(); }
    std::string GetLog() const { return sendData; }
    void ClearLog();

private:
    void OnWake() override;
    void Step() override;

    std::string sendData;
    Ref<BugReporter> bugReporter;
};

}  // namespace luminar
