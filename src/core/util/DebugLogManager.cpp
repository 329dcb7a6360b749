/*
 * Gathers text in one buffer per level and writes a whole buffer to the log as a single INFO
 * entry.
 */
#include "core/util/DebugLogManager.h"

#include "base/Log.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {

DebugLogManager& DebugLogManager::instanse() {
    return Lazy<DebugLogManager>();
}

void DebugLogManager::Append(std::string_view str, LogLevel loglevel) {
    dicSb[loglevel] += str;
    updateFlg = true;
}

void DebugLogManager::AppendLine(std::string_view str, LogLevel loglevel) {
    Append(str, loglevel);
    Append("\n", loglevel);
}

void DebugLogManager::PrintLog(bool logClearFlg, LogLevel loglevel) {
    // The levels share this flag, and it falls before the build check, so a call in a release
    // build lowers it too.
    updateFlg = false;
    if (!Application::IsDebugBuild()) return;
    Log::Write(Log::Level::INFO, dicSb[loglevel]);
    if (logClearFlg) dicSb[loglevel].clear();
}

}  // namespace luminar
