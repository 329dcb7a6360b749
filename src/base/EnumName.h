#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string>

namespace luminar {

/// The name of an enumerator described with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM, else its number.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

/// Whether a value from outside is one of the described enumerators.
template <class Enum>
bool IsEnumerator(Enum value) {
    return boost::describe::enum_to_string(value, nullptr) != nullptr;
}

}  // namespace luminar
