#pragma once

#include "core/StampType.h"
#include "match/online/OnlinePlay.h"

namespace luminar {

/// Stamps and chat: sending them, showing them, and switching them off.
class StampsAndChat final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    static bool CanUseChat(GameMode gameMode);

    /// A tile of the bottom bar was tapped.
    void ExecStamp(StampType stampType, bool flgSelectStamp);
    /// The menu's switch was moved to `on`.
    void OnMenuSwitch(bool on);
    void SendChat(const std::string& message);
    void CloseChat();
};

}  // namespace luminar
