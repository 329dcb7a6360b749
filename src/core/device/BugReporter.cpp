#include "core/device/BugReporter.h"

#include "base/Files.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "core/device/MyBugReporterManager.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"
#include "platform/window/Display.h"

namespace luminar {

namespace {

constexpr char MAIL_OPENING[] =
    "\n可能であれば、ここに詳細を書いてください。\n可能であれば、スクリーンショットを添付してください。\n"
    "===========================";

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
    // The line break stays where a stack trace would follow; no error of this game carries one.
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

void BugReporter::SendBugReport() const {
    const std::string error = logBuffer();
    if (error.empty()) return;
    const std::string body =
        fmt::format("{}\n{} {}\n{}", MAIL_OPENING, Device::Model(), Display::GraphicsDevice(), error);
    MailTo(sendAddress(), EscapeUri(sendSubject), EscapeUri(body));
}

void BugReporter::MailTo(std::string_view address, std::string_view subject, std::string_view body) {
    Device::OpenAddress(
        fmt::format("mailto:{}?subject={}&body={}", address, subject, ReplaceAll(body, "\n", "%0A%0D")));
}

std::string BugReporter::Load() {
    const auto file = ReadFile(savePath());
    return file ? std::string(AsText(*file)) : "";
}

void BugReporter::Save(std::string_view text) {
    // Kept to the log: the game only ever empties the file, the kept error lives in the preferences, and the boot that
    // clears a sent log must go on to the title even when the file cannot be written.
    if (const Status saved = WriteFileAtomically(savePath(), AsBytes(text)); !saved) Log::Warning("{}", saved.error());
}

}  // namespace luminar
