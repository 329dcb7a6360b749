#pragma once

#include <map>
#include <string>
#include <string_view>

namespace luminar {

/// Collects a developer's notes, to be logged as one message. The match prints those of `LOG` in every frame.
class DebugLogManager final {
public:
    enum class LogLevel { LOG, WARNING, ERROR };

    /// Something was appended since the last print.
    bool updateFlg = false;

    static DebugLogManager& instanse();

    void Append(std::string_view str, LogLevel loglevel = LogLevel::LOG);
    void AppendLine(std::string_view str, LogLevel loglevel = LogLevel::LOG);
    /// Only a debug build prints, or clears, anything.
    void PrintLog(bool logClearFlg, LogLevel loglevel = LogLevel::LOG);

private:
    std::map<LogLevel, std::string> dicSb;
};

}  // namespace luminar
