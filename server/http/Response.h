#pragma once

#include <functional>
#include <string>

#include "server/http/Request.h"

namespace luminar::server {

/// The answer to one HTTP request.
struct Response {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    NamedValues headers = {};

    static Response Ok(std::string contentType, std::string body) {
        return {.contentType = std::move(contentType), .body = std::move(body)};
    }

    /// A refusal that gives its reason in one line of plain text.
    static Response Refusal(int status, std::string reason) {
        return {.status = status, .body = std::move(reason) + "\n"};
    }
};

/// Answers a request. Handlers run on worker threads, several at once; one that throws answers 500.
using Handler = std::function<Response(const Request&)>;

}  // namespace luminar::server
