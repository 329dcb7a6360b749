#pragma once

#include "online/lobby/rooms/LobbyEventListner.h"
#include "online/lobby/rooms/RoomSummary.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

class GameUserIconObject;

/// One room in the lobby's list: its owner, its rules, how full it is, and a button to join it. The row's name is its
/// sort key, so that the list can order its rows by name.
class LobbyRoomContainer final : public View<LobbyRoomContainer, BaseScrollContainer> {
public:
    static constexpr int HEIGHT = 140;

    int height() const override { return HEIGHT; }
    void Init(LobbyEventListner& listener);

    void SetRoomInfo(const RoomInfo& room) { roomInfo = room; }
    const RoomInfo& GetRoomInfo() const { return roomInfo; }
    /// Redraws the row from its room.
    void UpdateRoomInfo();
    /// The join button's action. The row stops taking touches, the button does not.
    void OnClickJoin();

    const RoomSummary& summary() const { return shown; }

private:
    LobbyEventListner* listener = nullptr;
    RoomInfo roomInfo;
    RoomSummary shown;
    Ref<CommonNGUISprite> spWinnerStreake;
    Ref<GameUserIconObject> iconUser;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelPlayerNum;
    Ref<CommonNGUILabel> labelRoomInfo;
    Ref<CommonNGUIButton> buttonJoin;
};

}  // namespace luminar
