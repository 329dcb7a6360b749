#pragma once

#include <string>

#include "core/ResponseCode.h"

namespace luminar {

/// What the player is told of a failure that has no text of its own. Debug builds add the code's name.
std::string ErrorText(ResponseCode responseCode);

}  // namespace luminar
