#pragma once

#include <set>

#include "base/OrderedMap.h"
#include "core/Enums.h"
#include "online/lobby/rooms/LobbyEventListner.h"
#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

class LobbyRoomContainer;
class LobbyRoomCreateContainer;

/// The rooms that the player may join, the most fitting first, below the button that opens one. Its second tab shows
/// only his friends' rooms.
class LobbyRoomViewer final : public View<LobbyRoomViewer, BaseScrollViewer> {
public:
    /// Keeps a room out of the free lobby's list for the rest of the run.
    static void AddBlockRoom(const std::string& roomName);
    /// Rows by the number that their names read, the highest first; names that are no numbers, later text first.
    static bool SortByNumericNameDesc(const BaseScrollContainer& a, const BaseScrollContainer& b);

    void Init(GameMode mode, int scrollPanelDepth, int listHeight, LobbyEventListner& joinListener,
              Action onClickCreate);
    /// A room that stays keeps its row, and the list keeps its scroll position.
    void SetRoomList(const OrderedMap<std::string, RoomInfo>& roomList);
    /// Shows the rooms of a tab, the best first, as many as the server allows; the create row always stands first.
    void SetActiveTab(int index) override;

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
    bool IsOffered(const RoomInfo& room) const;
    void SortRows();

    /// Rooms that the player joined and found blocked. They stay out of the free lobby until the app ends.
    static std::set<std::string>& blockRoomList();

    GameMode gameMode = GameMode::ONLINE_FREE;
    LobbyEventListner* listener = nullptr;
    /// Until the first tab is chosen; later redraws keep the scroll position.
    bool firstTimeSetRoom = true;
    Ref<LobbyRoomCreateContainer> containerCreate;
    /// By the names of their rooms, in the order in which they are shown.
    OrderedMap<std::string, Ref<LobbyRoomContainer>> containers;
};

}  // namespace luminar
