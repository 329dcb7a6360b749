#pragma once

#include <string_view>

#include "ads/AdConfig.h"
#include "ads/protocol/AdMessage.h"
#include "platform/scene/Routine.h"

namespace luminar {

/// What every request to the ad server has in common. A request is tried once, and ends within a few seconds.
class Connector : public Object {
public:
    /// The desktop is neither of the two phones.
    static constexpr int OS_CODE = AdConfig::OS_CODE_OTHER;

    /// Whether the latest request was answered and its reply understood.
    bool success = false;

protected:
    /// Posts `fields` together with the common keys.
    Routine _Connect(std::string_view path, AdMessage fields);

    /// Reads the operation's own keys. Throwing fails the request.
    virtual void ParseResponse(const AdMessage& /*reply*/) {}
};

}  // namespace luminar
