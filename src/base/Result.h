#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace luminar {

/// Why something did not work, in words fit for a log or a terminal.
struct Failure {
    std::string message;
};

/// A value or a `Failure`. Following a failed result throws with its message.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() : value(T{}) {}
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : failure(std::move(failure)) {}

    explicit operator bool() const { return value.has_value(); }
    const std::string& error() const { return failure.message; }

    T& operator*() & { return Check(), *value; }
    const T& operator*() const& { return Check(), *value; }
    T operator*() && { return Check(), std::move(*value); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    void Check() const {
        if (!value) throw std::runtime_error(failure.message);
    }

    std::optional<T> value;
    Failure failure;
};

/// Success (`return {};`) or a `Failure`.
using Status = Result<>;

/// Thrown by readers and parsers that meet bytes or text they cannot take.
class FormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace luminar
