#pragma once

#include "base/OrderedMap.h"
#include "core/Enums.h"
#include "online/lobby/rooms/LobbyEventListner.h"
#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

class LobbyRoomContainer;

/// The rooms that the player may join, the most fitting first, below the button that opens one. Its second tab shows
/// only his friends' rooms.
class LobbyRoomViewer final : public View<LobbyRoomViewer, BaseScrollViewer> {
public:
    /// Keeps a room out of the free lobby's list for the rest of the run.
    static void AddBlockRoom(const std::string& roomName);

    void Init(GameMode mode, int scrollPanelDepth, int listHeight, LobbyEventListner& joinListener,
              Action onClickCreate);
    /// A room that stays keeps its row, and the list keeps its scroll position.
    void SetRoomList(const OrderedMap<std::string, RoomInfo>& roomList);
    void SetActiveTab(int index) override;

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
    bool IsOffered(const RoomInfo& room) const;

    GameMode gameMode = GameMode::ONLINE_FREE;
    LobbyEventListner* listener = nullptr;
    /// By the names of their rooms, in the order in which they are shown.
    OrderedMap<std::string, Ref<LobbyRoomContainer>> containers;
};

}  // namespace luminar
