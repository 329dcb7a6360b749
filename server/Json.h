#pragma once

#include <nlohmann/json.hpp>

namespace luminar::server {

/// Keeps members in the order in which they were added, so that an answer reads as it was built.
using Json = nlohmann::ordered_json;

}  // namespace luminar::server
