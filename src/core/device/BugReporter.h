#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Catches the first error that is logged, on any thread, and holds it until it is cleared.
class BugReporter final : public Component {
public:
    static constexpr char sendSubject[] = "[リバーシKX]バグレポ";

    /// The one beside `MyBugReporterManager`.
    static BugReporter& instance();
    static std::string sendAddress();

    /// Empty when nothing has been caught.
    std::string logBuffer() const;
    void ClearBugReport();

    /// Opens a mail to the developers that holds what has been caught, if anything has.
    void SendBugReport() const;
    static void MailTo(std::string_view address, std::string_view subject, std::string_view body);

    /// The report file in the profile; empty when there is none.
    static std::string Load();
    static void Save(std::string_view text);

private:
    void Start() override;
    void Capture(Log::Level level, std::string_view message);

    mutable std::mutex mutex;
    std::string captured;
    Log::Listener listener{[this](Log::Level level, std::string_view message) { Capture(level, message); }};
};

}  // namespace luminar
