/*
 * Makes the row that holds the button for opening a room and passes its tap on to the given
 * action. It carries no room, so the viewer neither filters it by tab nor counts it against the
 * number of rooms shown.
 */
#include "online/lobby/rooms/LobbyRoomCreateContainer.h"

#include "ui/buttons/CommonNGUIButtonDeco.h"

namespace luminar {
namespace {

constexpr int BUTTON_WIDTH = 460;
/// The highest key of all, so that the row stands first.
constexpr std::string_view ROW_NAME = "2147483647";

}  // namespace

void LobbyRoomCreateContainer::Init(Action onCreate) {
    BaseScrollContainer::Init();
    node().name = ROW_NAME;
    spBg->SetImage("");

    CommonNGUIButtonDeco& buttonCreate = AddButton(CommonNGUIButtonDeco::CreateObject(this));
    buttonCreate.Init();
    buttonCreate.SetText(TextIndex::DECO_CREATE_ROOM);
    buttonCreate.SetSize(BUTTON_WIDTH, CommonNGUIButtonDeco::DEFAULT_HEIGHT);
    buttonCreate.SetContinuClick(true);
    buttonCreate.SetClickAction(std::move(onCreate));
}

}  // namespace luminar
