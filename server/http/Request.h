#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace luminar::server {

/// Names with their values, in the order they were sent.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request, read whole.
struct Request {
    std::string method = "GET";
    std::string path;     ///< Percent-decoded, without the query.
    std::string subPath;  ///< What follows the prefix of the route that took the request.
    std::string query;    ///< As sent, without the "?".
    NamedValues headers;
    std::string body;
    std::string remoteAddress;
    bool secure = false;  ///< It came over TLS, to this server or to the trusted proxy that passed it on.

    /// The first header of that name in any letter case, or "".
    std::string_view Header(std::string_view name) const;
};

/// Compares as HTTP compares header names and media types.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

}  // namespace luminar::server
