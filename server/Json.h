#pragma once

#include <nlohmann/json.hpp>

namespace luminar::server {

using Json = nlohmann::json;

}  // namespace luminar::server
