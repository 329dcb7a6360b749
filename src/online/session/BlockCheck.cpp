/*
 * Decides in two steps whether a block touches the room: the player's own list is tried on each
 * member first, which costs no request, and then one request asks about all the others together.
 * The answer is left in `flgBlockRoom`, to be read once the routine has ended.
 */
#include "online/session/BlockCheck.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "friends/data/FriendDataManager.h"
#include "online/session/Realtime.h"

namespace luminar {

Routine BlockCheck::CheckBlockRoom(Ref<ConnectJsonObject> connect) {
    flgBlockRoom = false;
    // The list is read again after the request, so names from an earlier check must not linger
    // when no answer comes.
    GlobalData::instance().tmpBlockList.clear();
    const std::string ownId = UserData::OwnId();
    std::vector<std::string> others;
    for (const RoomMember& member : Realtime().members()) {
        if (member.userId == ownId) continue;
        if (FriendDataManager::instance().isBlockUser(member.userId)) {
            Log::Debug("CheckBlockRoom myBlock userId:{}", member.userId);
            flgBlockRoom = true;
            co_return;
        }
        others.push_back(member.userId);
    }
    if (others.empty()) co_return;

    co_await connect->Request(ConnectType::GET_TARGET_BLOCK_LIST, {{CSK_TARGET_USER_IDS, Join(others, ",")}});
    Log::Debug("CheckBlockRoom roomBlockList num:{}", GlobalData::instance().tmpBlockList.size());
    flgBlockRoom = Holds(GlobalData::instance().tmpBlockList, ownId);
    if (flgBlockRoom) Log::Debug("CheckBlockRoom otherBlock");
}

}  // namespace luminar
