/*
 * Lays out one row of the chat log from a received message. The sender's id picks one of two
 * constant layouts, and the parts are then placed from that layout by the same code. The balloon
 * is created at its default width and fitted at the end, when the message label can be measured.
 */
#include "matchview/chat/GameChatContainer.h"

#include "base/Text.h"
#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "matchview/chat/Balloon.h"

namespace luminar {
namespace {

constexpr float ICON_SCALE = 0.5f;
constexpr int SP_FUKIDASHI_MARGIN = 20;
constexpr int LABEL_MESSAGE_TEXT_SIZE = 24;
// Hour and minute are padded to two digits: five past nine reads 09:05.
constexpr char LABEL_INFO_TEXT_FORMAT[] = "{0} {1:D2}:{2:D2}";
constexpr LabelParam LABEL_INFO_PARAM{
    .size = 21, .width = 300, .height = 24, .effect = LabelEffect::NONE, .font = LabelFont::MONOSPACED};
constexpr LabelParam LABEL_MESSAGE_PARAM{.size = LABEL_MESSAGE_TEXT_SIZE,
                                         .width = 300,
                                         .height = 27,
                                         .color = Color::BLACK,
                                         .effect = LabelEffect::NONE,
                                         .font = LabelFont::MONOSPACED};

// What differs between the player's own lines and those of others. Anything the two have in common
// belongs in the label parameters above, so a new difference needs a value in both `MY` and
// `OTHER`.
struct Side {
    Pivot pivot;
    Color color;
    Vec3 iconPos;
    Vec3 balloonPos;
    Vec3 tailPos;
    Vec3 tailScale;
    Vec3 infoPos;
    Vec3 messagePos;
};

// The pivot is the edge that stays put while the balloon grows the other way. The text ends 10
// inside the balloon, half of `SP_FUKIDASHI_MARGIN`: a text 100 wide spans 30 to 130, and its
// balloon of 120 spans 20 to 140.
constexpr Side MY{.pivot = Pivot::RIGHT,
                  .color = Color::FromBytes(255, 242, 139),
                  .iconPos = {200, 0, 0},
                  .balloonPos = {140, -15, 0},
                  .tailPos = {146, -20, 0},
                  .tailScale = MIRRORED,
                  .infoPos = {150, 20, 0},
                  .messagePos = {130, -15, 0}};
constexpr Side OTHER{.pivot = Pivot::LEFT,
                     .color = Color::WHITE,
                     .iconPos = {-230, 0, 0},
                     .balloonPos = {-170, -15, 0},
                     .tailPos = {-176, -20, 0},
                     .tailScale = {1, 1, 1},
                     .infoPos = {-180, 20, 0},
                     .messagePos = {-160, -15, 0}};

std::string InfoText(const PhotonChatManager::MessageInfo& messageInfo) {
    // The sender may be unknown to `GlobalData`; the name is then left blank and the time still
    // shows.
    const auto sender = GlobalData::instance().GetUserInfo(messageInfo.userId);
    return Format(LABEL_INFO_TEXT_FORMAT, sender ? sender->GetUserName(GameMode::ALL) : "", messageInfo.time.Hour(),
                  messageInfo.time.Minute());
}

}  // namespace

void GameChatContainer::Init(const PhotonChatManager::MessageInfo& messageInfo) {
    BaseScrollContainer::Init();
    spBg->SwapImage("");
    const Side& side = UserData::IsOwnId(messageInfo.userId) ? MY : OTHER;

    CommonNGUISprite& balloon = AddSprite(
        {.name = "chat_01", .type = SpriteType::SLICED, .pivot = side.pivot, .pos = side.balloonPos, .color = side.color});
    AddSprite({.name = "chat_02", .pos = side.tailPos, .scale = side.tailScale, .color = side.color});
    auto& icon = GameUserIconObject::Create(this, messageInfo.userId, IconType::NONE);
    AddView(DepthStep::SP, icon.At(side.iconPos).Scaled(ICON_SCALE)).SetClickActionEnable(false);
    AddLabel(LABEL_INFO_PARAM, InfoText(messageInfo)).SetParam({.pivot = side.pivot, .pos = side.infoPos});
    CommonNGUILabel& message = AddLabel(LABEL_MESSAGE_PARAM, messageInfo.message);
    message.SetParam({.pivot = side.pivot, .pos = side.messagePos});
    // Measures the printed text, so it has to come after the label has been given its message.
    balloon.SetWidth(BalloonWidth(message, SP_FUKIDASHI_MARGIN));
}

}  // namespace luminar
