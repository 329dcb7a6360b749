#include "core/device/BugReporter.h"

#include "base/Files.h"
#include "core/Constants.h"
#include "core/device/MyBugReporterManager.h"
#include "platform/Application.h"
#include "platform/scene/Node.h"

namespace luminar {

namespace {

Path savePath() {
    return Application::DataFolder() / "bugReport.txt";
}

}  // namespace

BugReporter& BugReporter::instance() {
    return MyBugReporterManager::instance().node().GetOrAdd<BugReporter>();
}

std::string BugReporter::sendAddress() {
    return Constants::BUG_REPORT_MAIL_ADDRESS();
}

void BugReporter::Start() {
    if (!Load().empty()) ClearBugReport();
}

void BugReporter::Capture(Log::Level level, std::string_view message) {
    if (level < Log::Level::ERROR) return;
    const std::lock_guard lock(mutex);
    if (captured.empty())
        captured = fmt::format("{}:{}\n", level == Log::Level::ERROR ? "Error" : "Exception", message);
}

std::string BugReporter::logBuffer() const {
    const std::lock_guard lock(mutex);
    return captured;
}

void BugReporter::ClearBugReport() {
    Save("");
    const std::lock_guard lock(mutex);
    captured.clear();
}

std::string BugReporter::Load() {
    const auto file = ReadFile(savePath());
    return file ? std::string(AsText(*file)) : "";
}

void BugReporter::Save(std::string_view text) {
    if (const Status saved = WriteFileAtomically(savePath(), AsBytes(text)); !saved) Log::Warning("{}", saved.error());
}

}  // namespace luminar
