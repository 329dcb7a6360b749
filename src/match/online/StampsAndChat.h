#pragma once

#include <optional>

#include "core/StampType.h"
#include "match/online/OnlinePlay.h"
#include "online/session/PhotonChatManager.h"

namespace luminar {

class GameStampSelectDialog;
class StampOffConfirmDialog;

/// Stamps and chat: sending them, showing them at their sender's icon, and switching them off.
class StampsAndChat final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    /// Who sent a stamp or a line, as this device sees it.
    struct Sender {
        /// The bottom bar's player: the device's own when it plays, else the first player.
        bool near = false;
        /// He is a battle player.
        bool seated = false;
        /// This device's user is a battle player.
        bool seenByPlayer = false;
    };

    static bool CanUseChat(GameMode gameMode);

    void CreateViews();
    void Update();
    void OnPlayerStart();

    /// A tile of the bottom bar, or a cell of the picker, was tapped.
    void ExecStamp(StampType stampType);
    /// The menu's switch was moved to `on`.
    void OnMenuSwitch(bool on);
    void SendChat(const std::string& message);
    void CloseChat();

private:
    void PushStamp(StampType stampType);
    void TakeStamps();
    void ViewStamp(const std::string& userId, StampType stampType, bool sendRPCFlg);
    void ViewChatMessage(const PhotonChatManager::MessageInfo& messageInfo);
    /// Nothing when his record, the device's own or the first player's is missing: he may have just left.
    std::optional<Sender> SenderOf(const std::string& userId) const;

    /// Only stamps without chat are switched on without a question.
    bool NeedsConfirmation(bool on) const { return !on || CanUseChat(match.gameMode); }
    void ShowStampOffConfirmDialog(bool on, Action afterwards = {});
    void SetStampsOn(bool on);

    Ref<GameStampSelectDialog> dialogSelectStamp;
    Ref<StampOffConfirmDialog> dialogStampOffConfirm;
    /// The others' stamps that have been shown in this turn.
    OrderedMap<std::string, int> dicStampTurnNum;
    bool chatOpen = false;
};

}  // namespace luminar
