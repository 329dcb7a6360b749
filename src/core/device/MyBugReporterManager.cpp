/*
 * Moves a caught error from the reporter's memory into the preferences, so that it outlives the
 * run. `OnWake` loads a report kept earlier, `Step` looks for a new one, and while one is held
 * `Step` returns early until `ClearLog` is called.
 */
#include "core/device/MyBugReporterManager.h"

#include "core/GlobalData.h"
#include "core/device/BugReporter.h"
#include "platform/Singleton.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

namespace luminar {

MyBugReporterManager& MyBugReporterManager::instance() {
    return LazyComponent<MyBugReporterManager>("MyBugReporterManager");
}

void MyBugReporterManager::OnWake() {
    bugReporter = node().GetOrAdd<BugReporter>();
    sendData = Preferences::GetString(SAVE_DATA_LABEL);
}

void MyBugReporterManager::Step() {
    if (ExistErrorLog()) return;
    const std::string error = bugReporter->logBuffer();
    if (error.empty()) return;
    sendData =
        fmt::format("{}  /  Scene:{}\n{}", GlobalData::instance().serverTime.ToString(), Scenes::ActiveName(), error);
    Preferences::SetString(SAVE_DATA_LABEL, sendData);
}

void MyBugReporterManager::ClearLog() {
    sendData.clear();
    // The reporter must be emptied too, or the next `Step` would store the same error again.
    bugReporter->ClearBugReport();
    Preferences::Delete(SAVE_DATA_LABEL);
    Preferences::Flush();
}

}  // namespace luminar
