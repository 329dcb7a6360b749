#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace luminar {

/// The process's log, on the standard error stream. Any thread may write to it.
///
/// An error is a fault of the program: it is reported to the server and fails a driven run. What the world may do to
/// a healthy program (a lost connection, a damaged download) is a warning.
class Log final {
public:
    enum class Level { DEBUG, INFO, WARNING, ERROR, EXCEPTION };

    /// Hears every message that is written while it lives, on the writer's thread. It must not write to the log.
    class Listener final {
    public:
        using Callback = std::function<void(Level, std::string_view)>;

        explicit Listener(Callback callback);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener();

    private:
        Callback callback;
    };

    /// Messages below `level` are not printed; listeners still hear them. It starts at WARNING.
    static void SetPrintedLevel(Level level);
    /// Debug messages are dropped altogether until this is switched on, as debug builds do.
    static void SetDebugEnabled(bool enabled);

    static void Write(Level level, std::string_view message);

    template <class... Values>
    static void Debug(fmt::format_string<Values...> pattern, Values&&... values) {
        WriteFormatted(Level::DEBUG, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void Info(fmt::format_string<Values...> pattern, Values&&... values) {
        WriteFormatted(Level::INFO, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void Warning(fmt::format_string<Values...> pattern, Values&&... values) {
        WriteFormatted(Level::WARNING, pattern, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void Error(fmt::format_string<Values...> pattern, Values&&... values) {
        WriteFormatted(Level::ERROR, pattern, fmt::make_format_args(values...));
    }

private:
    static void WriteFormatted(Level level, fmt::string_view pattern, fmt::format_args values);
};

}  // namespace luminar
