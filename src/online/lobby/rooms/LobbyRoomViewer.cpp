#include "online/lobby/rooms/LobbyRoomViewer.h"

#include <set>

#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "friends/data/FriendDataManager.h"
#include "online/data/GameBattleSaveData.h"
#include "online/lobby/rooms/LobbyRoomContainer.h"
#include "online/lobby/rooms/LobbyRoomCreateContainer.h"
#include "online/session/RoomProperties.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

constexpr int TAB_WIDTH = 315;
constexpr int TAB_ALL = 0;
constexpr int TAB_FRIEND = 1;

struct BlockRoomList : std::set<std::string> {};

bool IsInvitedTo(const RoomInfo& room) {
    return !RoomProperties::CheckSetTargetPropertie(room, CustomPropertyKey::PASSWORD) &&
           Holds(DecodePermittedUsers(RoomProperties::GetPermissonUserId(room)), UserData::OwnId());
}

}  // namespace

void LobbyRoomViewer::AddBlockRoom(const std::string& roomName) {
    Lazy<BlockRoomList>().insert(roomName);
}

void LobbyRoomViewer::Init(GameMode mode, int scrollPanelDepth, int listHeight, LobbyEventListner& joinListener,
                           Action onClickCreate) {
    gameMode = mode;
    height = listHeight;
    listener = &joinListener;
    BaseScrollViewer::Init(scrollPanelDepth);

    SetTabWidth(TAB_WIDTH);
    AddTab("tab_text_all_jp", Bind(this, &LobbyRoomViewer::SetActiveTab));
    AddTab("tab_text_friend_jp", Bind(this, &LobbyRoomViewer::SetActiveTab));
    AddRow<LobbyRoomCreateContainer>(std::move(onClickCreate));
    AddLifeViewer();
    SetActiveTab(TAB_ALL);
    ResetPositionWithScroll();
}

void LobbyRoomViewer::SetGridSize() {
    grid->cellSize = {width, LobbyRoomContainer::HEIGHT};
}

bool LobbyRoomViewer::IsOffered(const RoomInfo& room) const {
    const std::string ownerId = RoomProperties::GetUserIdPropertie(room);
    if (room.maxPlayers < Constants::PLAYER_NUM || UserData::IsOwnId(ownerId)) return false;
    if (GameBattleSaveData::instance().CheckLobbyInvisibleRoomName(room.name)) return false;

    if (gameMode == GameMode::ONLINE_FRIEND) return IsInvitedTo(room);
    return !Lazy<BlockRoomList>().contains(room.name) && !FriendDataManager::instance().isBlockUser(ownerId);
}

void LobbyRoomViewer::SetRoomList(const OrderedMap<std::string, RoomInfo>& roomList) {
    auto unused = std::exchange(containers, {});
    GameBattleSaveData::Names listedNames;
    for (const auto& [name, room] : roomList) {
        listedNames.push_back(name);
        if (!IsOffered(room)) continue;
        Ref<LobbyRoomContainer> row = unused.ValueOr(name);
        if (!unused.Remove(name)) row = AddRow<LobbyRoomContainer>(*listener);
        row->UpdateRoomInfo(room);
        containers.Add(name, row);
    }
    for (const auto& [name, row] : unused) row->node().Destroy();
    GameBattleSaveData::instance().RemoveNoneExistLobbyInvisibleRoomName(listedNames);

    std::ranges::stable_sort(containers, std::greater{},
                             [](const auto& entry) { return entry.second->summary().sortKey; });
    for (const auto& [name, row] : containers) {
        // The grid stacks its rows in the order of their arrival.
        row->node().SetParent(nullptr);
        row->SetScrollView(scrollView);
    }
    SetActiveTab(indexActiveTab);
}

void LobbyRoomViewer::SetActiveTab(int index) {
    BaseScrollViewer::SetActiveTab(index);
    const int cap = GlobalData::instance().serverConstantsData.lobbyViewNum;
    int shown = 0;
    for (const auto& [name, row] : containers) {
        const bool onThisTab = index != TAB_FRIEND || row->summary().ownerIsFriend;
        row->SetActive(onThisTab && (cap <= 0 || shown++ < cap));
    }
    ResetPosition();
}

}  // namespace luminar
