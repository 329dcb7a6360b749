#include "online/session/BlockCheck.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "friends/data/FriendDataManager.h"
#include "online/session/Realtime.h"

namespace luminar {

Routine BlockCheck::CheckBlockRoom(Ref<ConnectJsonObject> connect) {
    GlobalData::instance().tmpBlockList.clear();
    std::vector<std::string> others;
    for (const RoomMember& member : Realtime().members()) {
        if (!member.isLocal) others.push_back(member.userId);
    }
    const auto isBlocked = [](const std::string& userId) { return FriendDataManager::instance().isBlockUser(userId); };
    flgBlockRoom = std::ranges::any_of(others, isBlocked);
    if (flgBlockRoom || others.empty()) co_return;

    co_await connect->Request(ConnectType::GET_TARGET_BLOCK_LIST, {{CSK_TARGET_USER_IDS, Join(others, ",")}});
    flgBlockRoom = Holds(GlobalData::instance().tmpBlockList, UserData::OwnId());
}

}  // namespace luminar
