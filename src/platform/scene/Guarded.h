#pragma once

namespace luminar {

/// Writes the exception that is being handled to the error log.
void LogCurrentException();

/// Calls game code in such a way that an exception ends only that call.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace luminar
