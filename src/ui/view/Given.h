#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace luminar {

/// A field of a parameter table that may be left out. Unlike a plain optional it takes its value's own braces:
/// `.pos = {0, 50, 0}`.
template <class T>
struct Given : std::optional<T> {
    constexpr Given() = default;

    template <class... Parts>
        requires(sizeof...(Parts) > 0 && std::is_constructible_v<T, Parts...>)
    constexpr Given(Parts&&... parts) : std::optional<T>(std::in_place, std::forward<Parts>(parts)...) {}

    /// Overwrites `target` if there is a value.
    template <class Target>
    constexpr void CopyTo(Target& target) const {
        if (*this) target = **this;
    }
};

}  // namespace luminar
