#pragma once

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "server/http/Response.h"

namespace luminar::server {

class Store;

/// Whether it is a PNG of modest size that decodes to its end.
bool IsAcceptableIcon(ByteView png);

/// The one request with a binary answer: a player's icon. Anyone may ask.
Response AnswerIconRequest(const Request& request, Store& store, DateTime now);

}  // namespace luminar::server
