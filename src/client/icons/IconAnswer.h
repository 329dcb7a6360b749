#pragma once

#include "base/Bytes.h"
#include "core/Enums.h"
#include "core/ResponseCode.h"

namespace luminar {

/// The game server's answer to a request for an icon: a result code, a notice if the code calls for one, then the icon.
/// Each block begins with its size, so that the server can add fields to it or leave out the last ones.
struct IconAnswer {
    /// Files a notice in `MaintenanceData` or `GlobalData`. An answer that ends too early fails with ERROR_COMMON.
    static IconAnswer Read(ByteView bytes);

    /// Whether there is an image that the moderators have passed, for friends at least.
    bool HasUsableIcon() const;

    ResponseCode responseCode = ResponseCode::ERROR_NONE_DEFINED;
    bool failed = true;
    UserIconState iconState{};
    int iconVer = 0;
    Bytes image;
};

}  // namespace luminar
