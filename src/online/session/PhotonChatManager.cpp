/*
 * Sends chat lines as remote calls and queues those that come in, oldest first. The player's own
 * lines take the same way back through `OnReceiveRPCSendMessage`, so nothing is queued at sending.
 * Readers either take lines out or look at copies, as the flag says.
 */
#include "online/session/PhotonChatManager.h"

#include "base/Text.h"
#include "core/user/UserData.h"
#include "online/session/RemoteCallDispatch.h"
#include "platform/Clock.h"
#include "platform/text/ShapedText.h"
#include "title/data/OptionData.h"

namespace luminar {
namespace {

/// In a room without a chat window nobody ever takes the lines.
constexpr std::size_t MAX_WAITING_LINES = 100;

}  // namespace

PhotonChatManager::MessageInfo::MessageInfo(std::string userId, std::string message)
    : userId(std::move(userId)), message(std::move(message)), time(Clock::Now()) {}

void PhotonChatManager::SendRPCSendMessage(const std::string& message) {
    // The own id goes along because the receiving side compares it with the sender.
    if (!message.empty()) Realtime().Call(CallTarget::ALL, wire::CHAT_CALL, {UserData::OwnId(), message});
}

std::optional<PhotonChatManager::MessageInfo> PhotonChatManager::GetMessage(bool removeFlg) {
    if (!HasMessage()) return std::nullopt;
    // A copy, since the erase below destroys the queued line.
    MessageInfo oldest = queueMessage.front();
    if (removeFlg) queueMessage.erase(queueMessage.begin());
    return oldest;
}

std::vector<PhotonChatManager::MessageInfo> PhotonChatManager::GetMessageList(bool removeFlg) {
    return removeFlg ? std::exchange(queueMessage, {}) : queueMessage;
}

void PhotonChatManager::OnRemoteCall(const RemoteCall& call) {
    Dispatch(call, wire::CHAT_CALL, this, &PhotonChatManager::OnReceiveRPCSendMessage);
}

void PhotonChatManager::OnReceiveRPCSendMessage(const RemoteCall& call, std::string userId, std::string message) {
    // A line counts only in its sender's own name, and none is longer than the game lets anybody type.
    if (userId != call.sender.userId || message.empty()) return;
    if (!OptionData::instance().GetOptionParam(OptionData::OptionType::USE_STAMP_FLG)) return;
    // Makes room before adding, so the queue never exceeds 100: with 100 waiting, the next line
    // pushes out the oldest.
    if (queueMessage.size() == MAX_WAITING_LINES) queueMessage.erase(queueMessage.begin());
    // Cut on arrival too, and between clusters, so that no visible character is split.
    queueMessage.emplace_back(std::move(userId), CutBetweenClusters(message, SEND_MESSAGE_CHAR_LIMIT));
}

}  // namespace luminar
