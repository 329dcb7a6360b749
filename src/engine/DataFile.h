#pragma once

#include <string_view>

#include "base/Bytes.h"

namespace luminar {

/// One of the engine's built-in files, such as "Data/eval". A missing one is logged and read as empty.
Bytes ReadDataFile(std::string_view name);

}  // namespace luminar
