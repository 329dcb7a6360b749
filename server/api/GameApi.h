#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "server/http/Response.h"
#include "server/realtime/Identity.h"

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

    /// The request's `subPath` names what is asked, such as "boot/top".
    Response Answer(const Request& request, DateTime now) const;

    /// How the others are shown the user, when the token is his and he may enter the rooms of online play.
    std::optional<Identity> OnlineIdentity(const std::string& userId, const std::string& token) const;
    /// How the others are shown the user, asked for no token: for a room that names him as its owner while he is not
    /// connected. A user who is banned or locked out is shown too, as he is.
    std::optional<Identity> ShownIdentity(const std::string& userId) const;
};

}  // namespace luminar::server
