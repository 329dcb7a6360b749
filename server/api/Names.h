#pragma once

#include <string_view>

#include "server/Config.h"

namespace luminar::server {

/// Whether the text holds one of the operator's banned words, in whatever case or width: names and chat alike.
bool HasBannedWord(std::string_view text, const Config& config);

}  // namespace luminar::server
