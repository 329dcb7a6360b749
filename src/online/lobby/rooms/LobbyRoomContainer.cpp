/*
 * Draws one room as a row and reports a tap on its join button to the listener. Init builds the
 * widgets without any room; SetRoomInfo then stores a room, and UpdateRoomInfo turns it into a
 * RoomSummary from which the row is drawn. The two must be called together, or the row would show
 * one room and send another.
 */
#include "online/lobby/rooms/LobbyRoomContainer.h"

#include "base/Log.h"
#include "client/icons/GameUserIconObject.h"
#include "core/util/ReversiUtil.h"
#include "online/session/RoomProperties.h"
#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {
namespace {

// Positions are written relative to the plate's base; only x is shifted, y passes through
// unchanged.
constexpr Vec3 OnPlate(float x, float y) {
    return {BaseScrollContainer::SP_BG_BASE_POS.x + x, y, 0};
}

constexpr LabelParam WhiteLabel(Pivot pivot, Vec3 pos, int size, int width, int height) {
    return {.pivot = pivot, .pos = pos, .size = size, .width = width, .height = height, .effect = LabelEffect::NONE};
}

constexpr SpriteParam SP_TITLE_FIELD{.name = "mission_plate_subtitle_field",
                                     .type = SpriteType::SLICED,
                                     .pivot = Pivot::TOP,
                                     .pos = OnPlate(0, 70),
                                     .width = 560};
// Has no sprite name, because the medal depends on the winning streak and is set by
// UpdateRoomInfo.
constexpr SpriteParam SP_MEDAL{.pos = OnPlate(-122, -20)};
constexpr Vec3 ICON_POS = OnPlate(-210, 6);
constexpr float ICON_SCALE = 0.9f;
constexpr Vec3 BUTTON_JOIN_POS = OnPlate(195, -20);
constexpr float BUTTON_JOIN_SCALE = 0.8f;
constexpr LabelParam LABEL_NAME = WhiteLabel(Pivot::LEFT, OnPlate(-145, 44), 32, 230, 35);
constexpr LabelParam LABEL_PLAYER_NUM = WhiteLabel(Pivot::CENTER, OnPlate(195, 44), 24, 150, 27);
constexpr LabelParam LABEL_ROOM_INFO = WhiteLabel(Pivot::LEFT, OnPlate(-92, -20), 26, 200, 60);

}  // namespace

void LobbyRoomContainer::Init(LobbyEventListner& joinListener) {
    BaseScrollContainer::Init();
    listener = &joinListener;
    AddSprite(DepthStep::BG_SP, SP_TITLE_FIELD);
    spWinnerStreake = AddSprite(SP_MEDAL);
    iconUser = AddView(DepthStep::ICON_TEX, GameUserIconObject::Create(this, "", IconType::PLAYER));
    iconUser->At(ICON_POS).Scaled(ICON_SCALE);

    labelName = AddLabel(LABEL_NAME);
    // WhiteLabel has no parameter for font or line count, so the name label gets them here.
    labelName->SetParam({.font = LabelFont::MONOSPACED, .maxLineCount = 1});
    labelPlayerNum = AddLabel(LABEL_PLAYER_NUM);
    labelRoomInfo = AddLabel(LABEL_ROOM_INFO);

    buttonJoin =
        AddButton(TextIndex::JOIN, SeType::SELECT_2, BUTTON_JOIN_POS, Bind(this, &LobbyRoomContainer::OnClickJoin))
            .Scaled(BUTTON_JOIN_SCALE);
    buttonJoin->SetContinuClick(true);
}

void LobbyRoomContainer::OnClickJoin() {
    // Switched off before the listener runs, so that this is already in force while it handles the
    // room.
    ReversiUtil::SetHitEnable(node(), false);
    // Hands over a reference to this row's own copy. The next SetRoomInfo overwrites it, so a
    // listener that needs the room for longer must copy it.
    listener->OnJoinRoom(roomInfo);
}

void LobbyRoomContainer::UpdateRoomInfo() {
    // Must come first, as the row's name and all its widgets are filled from shown.
    shown = RoomSummary::Of(roomInfo);
    Log::Debug("room owner id:{} name:{} name state:{} device name:{} friend:{}", shown.ownerId,
               RoomProperties::GetUserNamePropertie(roomInfo), RoomProperties::GetUserNameStatePropertie(roomInfo),
               RoomProperties::GetUserDeviceNamePropertie(roomInfo), shown.ownerIsFriend);
    // SortByNumericNameDesc reads this name as a number, so another format would upset the order
    // of the list.
    node().name = std::to_string(shown.sortKey);
    spWinnerStreake->SetImage(shown.medalSprite);
    iconUser->SetIconTag(shown.ownerIsFriend ? IconTagType::FRIEND_2 : IconTagType::NONE);
    iconUser->SetIcon(shown.ownerId);
    labelName->SetText(shown.ownerName);
    labelPlayerNum->SetText(shown.players);
    labelRoomInfo->SetText(shown.details);
}

}  // namespace luminar
