#include "online/lobby/rooms/LobbyRoomCreateContainer.h"

#include "ui/buttons/CommonNGUIButtonDeco.h"

namespace luminar {
namespace {

constexpr int BUTTON_WIDTH = 460;

}  // namespace

void LobbyRoomCreateContainer::Init(Action onCreate) {
    BaseScrollContainer::Init();
    spBg->SetImage("");

    CommonNGUIButtonDeco& buttonCreate = AddButton(CommonNGUIButtonDeco::CreateObject(this));
    buttonCreate.Init();
    buttonCreate.SetText(TextIndex::DECO_CREATE_ROOM);
    buttonCreate.SetSize(BUTTON_WIDTH, CommonNGUIButtonDeco::DEFAULT_HEIGHT);
    buttonCreate.SetContinuClick(true);
    buttonCreate.SetClickAction(std::move(onCreate));
}

}  // namespace luminar
