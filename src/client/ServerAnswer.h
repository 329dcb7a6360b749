#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "client/FinalNotice.h"
#include "core/ResponseCode.h"

namespace luminar {

/// What a JSON answer of the game server says about its request.
struct ServerAnswer {
    /// Takes the server's time and, from a success, hands every block to its owner. An answer that is damaged counts as
    /// ERROR_COMMON; the blocks before the damage stay applied.
    static ServerAnswer Read(std::string_view body);

    /// ERROR_NONE_DEFINED for what is no answer of this server's at all.
    ResponseCode responseCode = ResponseCode::ERROR_NONE_DEFINED;
    /// For the requests to come.
    std::optional<std::string> token;
    std::optional<FinalNotice> notice;
    /// What a final answer says besides its notice, each when it says it.
    std::optional<DateTime> maintenanceStart;
    std::optional<DateTime> maintenanceEnd;
    std::optional<std::string> updateAppText;
};

}  // namespace luminar
