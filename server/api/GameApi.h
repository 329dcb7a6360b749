#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "server/http/Response.h"

namespace luminar::server {

class Secrets;
class Store;
struct Config;
struct Content;

/// The game server: it checks who is calling, runs the request's handler in one transaction, and frames the answer.
struct GameApi {
    const Config& config;
    const Content& content;
    const Secrets& secrets;
    Store& store;
    bool dev = false;

    /// The name that the others are shown in place of the user's own, while that is rejected.
    std::optional<std::string> NameForOthers(const std::string& userId) const;

    /// The request's `subPath` names what is asked, such as "boot/top".
    Response Answer(const Request& request, DateTime now) const;

    /// Whether the token is this user's, and he may enter the rooms of online play.
    bool MayPlayOnline(const std::string& userId, const std::string& token) const;
};

}  // namespace luminar::server
