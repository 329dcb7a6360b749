#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace luminar {

/// The nearest integer; a half goes to the even one. What no int can hold becomes the nearest that one can.
inline int RoundToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

/// The number behind an enumerator.
template <class Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

/// The size of a container, for code that counts in ints.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

/// Whether `index` names an element of the container.
template <class Container>
constexpr bool HasIndex(const Container& container, int index) {
    return index >= 0 && index < Count(container);
}

/// Whether the container holds `value`.
template <class Container, class Value>
constexpr bool Holds(const Container& container, const Value& value) {
    return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

}  // namespace luminar
