#pragma once

#include "server/Config.h"
#include "server/Content.h"
#include "server/Json.h"
#include "server/Secrets.h"
#include "server/api/Fields.h"
#include "server/store/Store.h"

namespace luminar::server {

/// One request to the game server, with all that its handler needs. It runs inside one transaction.
struct Call {
    const Request& request;
    const Fields& fields;
    const Config& config;
    const Content& content;
    const Secrets& secrets;
    Transaction& store;
    const DateTime now;

    /// The caller, with his lives up to date. He is saved when a writing request ends.
    User user;

    /// The blocks of the answer.
    Json answer = Json::object();
    std::optional<std::string> issuedToken;
    /// For a failure that must leave a trace in the store. Others throw a `Refusal`.
    ResponseCode code = ResponseCode::SUCCESS;

    Json& GameRecord(const char* name) { return answer["game_record"][name]; }
};

}  // namespace luminar::server
