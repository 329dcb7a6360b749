#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/Request.h"

namespace luminar::server {

/// The answer to one HTTP request.
struct Response {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    NamedValues headers = {};
    /// When set, the body in place of `body`: one copy that every answer which sends it shares, as a file's is.
    std::shared_ptr<const std::string> sharedBody = {};

    static Response Ok(std::string contentType, std::string body) {
        return {.contentType = std::move(contentType), .body = std::move(body)};
    }

    static Response Shared(std::string contentType, std::shared_ptr<const std::string> body) {
        return {.contentType = std::move(contentType), .sharedBody = std::move(body)};
    }

    std::string_view Body() const { return sharedBody ? *sharedBody : body; }

    /// A refusal that gives its reason in one line of plain text.
    static Response Refusal(int status, std::string reason) {
        return {.status = status, .body = std::move(reason) + "\n"};
    }
};

/// Answers a request. Handlers run on worker threads, several at once; one that throws answers 500.
using Handler = std::function<Response(const Request&)>;

}  // namespace luminar::server
