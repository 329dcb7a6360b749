/*
 * Turns the server's room list into rows, keeping the rooms that IsOffered lets through for the
 * current mode. SetRoomList reuses the rows of rooms that stay, and ends in SetActiveTab, which
 * sorts the rows, hides what the tab or the limit excludes and sets the scroll position. Init must
 * run first, as it sets the mode and the listener that new rows are given. The set of blocked
 * rooms is static and so shared by all viewers.
 */
#include "online/lobby/rooms/LobbyRoomViewer.h"

#include <set>

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/Util.h"
#include "friends/data/FriendDataManager.h"
#include "online/data/GameBattleSaveData.h"
#include "online/lobby/rooms/LobbyRoomContainer.h"
#include "online/lobby/rooms/LobbyRoomCreateContainer.h"
#include "online/session/RoomProperties.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

constexpr int TAB_WIDTH = 315;
// The tab numbers must follow the order of the AddTab calls in Init.
constexpr int TAB_ALL = 0;
constexpr int TAB_FRIEND = 1;

// Lazy is told only a type, so a type of its own keeps this set apart from other sets of strings.
struct BlockRoomList : std::set<std::string> {};

bool IsInvitedTo(const RoomInfo& room) {
    // A room with a password is refused even if the player is on its list.
    return !RoomProperties::CheckSetTargetPropertie(room, CustomPropertyKey::PASSWORD) &&
           Holds(DecodePermittedUsers(RoomProperties::GetPermissonUserId(room)), UserData::OwnId());
}

}  // namespace

std::set<std::string>& LobbyRoomViewer::blockRoomList() {
    return Lazy<BlockRoomList>();
}

void LobbyRoomViewer::AddBlockRoom(const std::string& roomName) {
    // Does not touch rows that exist already; the room drops out with the next SetRoomList.
    if (!roomName.empty()) blockRoomList().insert(roomName);
}

bool LobbyRoomViewer::SortByNumericNameDesc(const BaseScrollContainer& a, const BaseScrollContainer& b) {
    return Util::SortByNumericNameDesc(a.node(), b.node());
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
    containerCreate = AddRow<LobbyRoomCreateContainer>(std::move(onClickCreate));
    AddLifeViewer();
    SetActiveTab(TAB_ALL);
}

void LobbyRoomViewer::SetGridSize() {
    grid->cellSize = {width, LobbyRoomContainer::HEIGHT};
}

bool LobbyRoomViewer::IsOffered(const RoomInfo& room) const {
    const std::string ownerId = RoomProperties::GetUserIdPropertie(room);
    if (room.maxPlayers < Constants::PLAYER_NUM || UserData::IsOwnId(ownerId)) return false;
    if (GameBattleSaveData::instance().CheckLobbyInvisibleRoomName(room.name)) return false;

    // The block checks below apply to the free lobby alone: the friend mode decides by invitation,
    // and other modes accept whatever passed the checks above.
    if (gameMode == GameMode::ONLINE_FRIEND) return IsInvitedTo(room);
    if (gameMode != GameMode::ONLINE_FREE) return true;
    if (blockRoomList().contains(room.name)) {
        Log::Debug("BlockRoom name:{}", room.name);
        return false;
    }
    // A room without an owner is tested as the owner whom nobody is.
    const std::string testedOwner = ownerId.empty() ? Constants::NONE_SET_USER_ID : ownerId;
    if (FriendDataManager::instance().isBlockUser(testedOwner)) {
        Log::Debug("My Block userId:{}", testedOwner);
        return false;
    }
    return true;
}

void LobbyRoomViewer::SetRoomList(const OrderedMap<std::string, RoomInfo>& roomList) {
    // With old rows A and B and a new list of B and C, B is taken out of unused and redrawn, C
    // gets a new row, and A, left over in unused, is destroyed.
    auto unused = std::exchange(containers, {});
    GameBattleSaveData::Names listedNames;
    for (const auto& [name, room] : roomList) {
        // Noted before the filter, since a room that is hidden but still exists must not be
        // dropped from the invisible names.
        listedNames.push_back(name);
        if (!IsOffered(room)) continue;
        Ref<LobbyRoomContainer> row = unused.ValueOr(name);
        if (!unused.Remove(name)) row = AddRow<LobbyRoomContainer>(*listener);
        row->SetRoomInfo(room);
        row->UpdateRoomInfo();
        containers.Add(name, row);
    }
    for (const auto& [name, row] : unused) row->node().Destroy();
    GameBattleSaveData::instance().RemoveNoneExistLobbyInvisibleRoomName(listedNames);
    SetActiveTab(indexActiveTab);
}

void LobbyRoomViewer::SortRows() {
    std::vector<Ref<BaseScrollContainer>> rows = Rows();
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return SortByNumericNameDesc(*a, *b); });
    for (const auto& row : rows) {
        // The grid stacks its rows in the order of their arrival.
        row->node().SetParent(nullptr);
        row->SetScrollView(scrollView);
    }
}

void LobbyRoomViewer::SetActiveTab(int index) {
    BaseScrollViewer::SetActiveTab(index);
    SortRows();
    const int cap = GlobalData::instance().serverConstantsData.lobbyViewNum;
    int shown = 0;
    for (const auto& row : Rows<LobbyRoomContainer>()) {
        const bool onThisTab = index != TAB_FRIEND || row->summary().ownerIsFriend;
        // The rows are sorted by now, so the limit cuts off the lowest. A room of the other tab
        // does not use up the limit: with a cap of 2 on the friend tab, the rows friend, stranger,
        // friend, friend show the first and the third. A cap of 0 or less means no limit.
        row->SetActive(onThisTab && (cap <= 0 || shown++ < cap));
    }
    if (std::exchange(firstTimeSetRoom, false)) {
        ResetPositionWithScroll();
    } else {
        ResetPosition();
    }
}

}  // namespace luminar
