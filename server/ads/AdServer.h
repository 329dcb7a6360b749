#pragma once

#include "server/http/Response.h"

namespace luminar::server {

struct Content;

/// The ad server: it tells the game which ad networks to use and takes its results. Both ways go MessagePack maps;
/// every scalar of a reply is a string. The request's `subPath` names the operation.
Response AnswerAdRequest(const Request& request, const Content& content);

}  // namespace luminar::server
