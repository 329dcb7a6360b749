/*
 * Fills the bottom bar's row for a room with chat: three tiles and a text field that is usable
 * only while stamps are on. The base class builds the row and drives its opening and closing, and
 * reaches this class through the virtual RowStamps, ShowStampsOn and SetDepthOnBoard.
 */
#include "matchview/bars/GameBottomFriendObject.h"

#include "matchview/chat/ChatField.h"
#include "matchview/data/StampDataManager.h"
#include "matchview/stamps/GameBottomStampObject.h"
#include "ui/view/Parts.h"

namespace luminar {
namespace {

constexpr int INPUT_MESSAGE_WIDTH = 255;
constexpr int INPUT_MESSAGE_HEIGHT = 44;
constexpr Vec3 INPUT_MESSAGE_POS{164, 36, 0};
constexpr float INPUT_LABEL_MESSAGE_X = -120;

}  // namespace

void GameBottomFriendObject::Init(DelegateGetUserIcon getUserIcon, Ref<GameMenuButton> menuButton,
                                  IconAction onRemoveIcoon, StampAction onClickStamp, Action timeLimitAction,
                                  Callback<const std::string&> onInputMessage) {
    // The base makes objStrip and the tiles, so it has to run before the field is created and
    // before Tile is called. It also sets depths once, while objInput is still empty; that is why
    // SetDepth runs again at the end.
    GameBottomObject::Init(std::move(getUserIcon), menuButton, std::move(onRemoveIcoon), std::move(onClickStamp),
                           std::move(timeLimitAction));
    objInput = ChatField::Create(objStrip, INPUT_MESSAGE_WIDTH, INPUT_MESSAGE_HEIGHT, INPUT_LABEL_MESSAGE_X,
                                 std::move(onInputMessage))
                   .At(INPUT_MESSAGE_POS);
    objInput->SetTypingColor(Color::GREY);
    // The player sees what he has just said, or what was refused, until he taps the field for the next line.
    objInput->keepsSubmittedLine = true;
    // The row starts closed, so the field does too, until ShowStampsOn(true).
    objInput->SetAvailable(false);
    Tile(StampType::STAMP_LIST).SetSpName(StampDataManager::SP_NAME_STAMP);
    SetDepth(0);
}

void GameBottomFriendObject::ClearMessage() {
    objInput->Clear();
}

std::vector<StampType> GameBottomFriendObject::RowStamps() const {
    return {StampType::ON_OFF, StampType::STAMP_LIST, StampType::CHAT_LOG};
}

void GameBottomFriendObject::ShowStampsOn(bool on) {
    // The switch shows what a tap will do: the off picture while stamps are on, and the on picture
    // while they are off.
    Tile(StampType::ON_OFF).SetSpName(on ? StampDataManager::SP_NAME_OFF : StampDataManager::SP_NAME_ON);
    objInput->SetAvailable(on);
}

int GameBottomFriendObject::SetDepthOnBoard(int depth) {
    return ChainDepth(depth, objInput);
}

}  // namespace luminar
