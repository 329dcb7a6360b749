#pragma once

#include "server/http/Response.h"

namespace luminar::server {

/// The one page behind all of the game's help and share links.
Response AnswerHelpPage(const Request& request);

}  // namespace luminar::server
