#pragma once

#include "online/lobby/rooms/LobbyEventListner.h"
#include "online/lobby/rooms/RoomSummary.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

class GameUserIconObject;

/// One room in the lobby's list: its owner, its rules, how full it is, and a button to join it.
class LobbyRoomContainer final : public View<LobbyRoomContainer, BaseScrollContainer> {
public:
    static constexpr int HEIGHT = 140;

    int height() const override { return HEIGHT; }
    void Init(LobbyEventListner& listener);
    void UpdateRoomInfo(const RoomInfo& room);

    const RoomSummary& summary() const { return shown; }

private:
    RoomInfo roomInfo;
    RoomSummary shown;
    Ref<CommonNGUISprite> spWinnerStreake;
    Ref<GameUserIconObject> iconUser;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelPlayerNum;
    Ref<CommonNGUILabel> labelRoomInfo;
};

}  // namespace luminar
