#pragma once

#include <string>
#include <string_view>

namespace luminar {

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view text);

}  // namespace luminar
