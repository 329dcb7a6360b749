/*
 * Logs the exception in flight, with its message if it is a standard one.
 */
#include "platform/scene/Guarded.h"

#include <exception>

#include "base/Log.h"

namespace luminar {

void LogCurrentException() {
    try {
        // Rethrows the current exception to learn its type. Outside a handler there is none, and
        // this would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::EXCEPTION, error.what());
    } catch (...) {
        Log::Write(Log::Level::EXCEPTION, "an exception of an unknown kind");
    }
}

}  // namespace luminar
