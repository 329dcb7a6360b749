#pragma once

#include <optional>

#include "base/DateTime.h"
#include "online/session/RealtimeComponent.h"
#include "realtime_wire/Messages.h"

namespace luminar {

/// Carries a room's chat. A line goes to every member, its sender included, and waits here until the game screen takes
/// it. While the player has stamps and chat switched off, incoming lines are dropped.
class PhotonChatManager final : public RealtimeComponent {
public:
    static constexpr int SEND_MESSAGE_CHAR_LIMIT = wire::LONGEST_CHAT_LINE;

    struct MessageInfo {
        /// Stamped with the present time.
        MessageInfo(std::string userId, std::string message);

        std::string userId;
        std::string message;
        DateTime time;
    };

    void Init() { MessageClear(); }
    void MessageClear() { queueMessage.clear(); }

    /// An empty text is not sent.
    void SendRPCSendMessage(const std::string& message);

    bool HasMessage() const { return !queueMessage.empty(); }
    std::optional<MessageInfo> GetMessage(bool removeFlg);
    std::vector<MessageInfo> GetMessageList(bool removeFlg);

private:
    void OnRemoteCall(const RemoteCall& call) override;
    void OnReceiveRPCSendMessage(const RemoteCall& call, std::string userId, std::string message);

    std::vector<MessageInfo> queueMessage;
};

}  // namespace luminar
