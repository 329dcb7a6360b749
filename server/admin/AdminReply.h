#pragma once

#include <string>

namespace luminar::server {

/// What an operator's command printed, and its exit status: 0 when it worked.
struct AdminReply {
    int status = 0;
    std::string text;
};

}  // namespace luminar::server
