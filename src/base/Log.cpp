/*
 * Sends a message first to a colour printer on standard error and then to the registered
 * listeners. Both belong to one shared object, built on first use and reached through
 * `TheOutlets`. Its mutex guards the listener list; the debug switch is atomic and is read without
 * it.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace luminar {
namespace {

spdlog::level::level_enum ToPrinterLevel(Log::Level level) {
    using namespace spdlog::level;
    // Indexed by the enumerator, so the order must follow `Log::Level`: EXCEPTION is 4 and gives
    // critical.
    constexpr level_enum LEVELS[] = {debug, info, warn, err, critical};
    return LEVELS[static_cast<int>(level)];
}

struct Outlets {
    Outlets() {
        printer.set_pattern("%H:%M:%S.%e %^%l%$ %v");
        printer.set_level(spdlog::level::warn);
    }

    spdlog::logger printer{"luminar", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::atomic<bool> debugEnabled = false;
    std::mutex mutex;
    std::vector<const Log::Listener::Callback*> listeners;
};

Outlets& TheOutlets() {
    static Outlets outlets;
    return outlets;
}

}  // namespace

Log::Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().listeners.push_back(&this->callback);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(TheOutlets().mutex);
    // The entry is found by the callback's address, so listeners with equal callbacks stay
    // distinct.
    std::erase(TheOutlets().listeners, &callback);
}

void Log::SetPrintedLevel(Level level) {
    TheOutlets().printer.set_level(ToPrinterLevel(level));
}

void Log::SetDebugEnabled(bool enabled) {
    TheOutlets().debugEnabled = enabled;
}

void Log::Write(Level level, std::string_view message) {
    Outlets& outlets = TheOutlets();
    if (level == Level::DEBUG && !outlets.debugEnabled) return;
    outlets.printer.log(ToPrinterLevel(level), message);
    // Held through the calls, so a listener's destructor waits until they are done. A callback
    // that wrote to the log would lock this mutex a second time.
    const std::scoped_lock lock(outlets.mutex);
    for (const Listener::Callback* listener : outlets.listeners) (*listener)(level, message);
}

void Log::WriteFormatted(Level level, fmt::string_view pattern, fmt::format_args values) {
    // Tested before formatting, so a dropped debug message costs none.
    if (level != Level::DEBUG || TheOutlets().debugEnabled) Write(level, fmt::vformat(pattern, values));
}

}  // namespace luminar
