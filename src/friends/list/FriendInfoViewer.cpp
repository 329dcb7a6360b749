/*
 * Lays out the player's own card from constants, filling it once from UserData when Init runs.
 * There is no later update, so a changed name shows only on a card built anew. The views are kept
 * in members because SetDepth has to stack them again whenever the card is given another depth.
 */
#include "friends/list/FriendInfoViewer.h"

#include "core/user/UserData.h"
#include "friends/data/FriendData.h"
#include "ui/screen/InfoPanel.h"

namespace luminar {

namespace {

constexpr Vec3 SP_NAME_BG_POS{-8, 24, 0};
constexpr Vec3 SP_ID_BG_POS{-8, -32, 0};
constexpr Vec3 SP_NAME_TEXT_POS{-130, 40, 0};
constexpr Vec3 SP_ID_TEXT_POS{-130, -16, 0};
constexpr int SP_USER_INFO_BG_WIDTH = 310;
constexpr Vec3 SP_SPLIT_POS{150, -4, 0};
constexpr int SP_SPLIT_HEIGHT = 120;
constexpr Vec3 SP_BUTTON_DECO{218, -3, 0};
constexpr int SP_BUTTON_DECO_HEIGHT = 120;
/// The hindmost first.
constexpr SpriteParam PLATES[]{
    InfoPanel::SP_BG,
    {.name = "friend_list_frame", .type = SpriteType::SLICED, .pos = SP_NAME_BG_POS, .width = SP_USER_INFO_BG_WIDTH},
    {.name = "friend_list_frame", .type = SpriteType::SLICED, .pos = SP_ID_BG_POS, .width = SP_USER_INFO_BG_WIDTH},
    {.name = "friend_list_text_name", .pos = SP_NAME_TEXT_POS},
    {.name = "friend_list_text_id", .pos = SP_ID_TEXT_POS},
    {.name = "friend_list_split_line", .type = SpriteType::SLICED, .pos = SP_SPLIT_POS, .height = SP_SPLIT_HEIGHT},
    {.name = "friend_list_deco", .type = SpriteType::SLICED, .pos = SP_BUTTON_DECO, .height = SP_BUTTON_DECO_HEIGHT},
};
constexpr Vec3 ICON_POS{-226, -5, 0};
constexpr float ICON_SCALE = 0.9f;
constexpr Vec3 BUTTON_INVITE_POS{218, -5, 0};
constexpr float BUTTON_INVITE_SCALE = 0.8f;
constexpr int BUTTON_INVITE_WIDTH = 160;
constexpr LabelParam LABEL_USER_INFO_PARAM{.size = 24,
                                           .width = 280,
                                           .height = 30,
                                           .color = Constants::COLOR_COMMON_NUM_WHITE,
                                           .effect = LabelEffect::NONE,
                                           .font = LabelFont::MONOSPACED};
constexpr Vec3 LABEL_NAME_POS{0, 15, 0};
constexpr Vec3 LABEL_CODE_POS{0, -40, 0};

}  // namespace

void FriendInfoViewer::Init(Action onInvite) {
    const UserInfoData& player = UserData::instance().userInfoData;
    // Plates are created in table order, and SetDepth passes them on in that same order, so moving
    // an entry in PLATES changes what covers what.
    for (const SpriteParam& plate : PLATES) plates.emplace_back(CommonNGUISprite::Create(this, plate));
    objIcon = GameUserIconObject::Create(this, player.userId, IconType::PLAYER).At(ICON_POS).Scaled(ICON_SCALE);

    // The button's centre shares its x of 218 with the deco plate, so the two have to be moved
    // together.
    buttonInvite = CommonNGUIButton::Create(this, TextIndex::INVITE, SeType::SELECT_2, BUTTON_INVITE_POS, onInvite);
    buttonInvite->SetSize(BUTTON_INVITE_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
    buttonInvite->SetScale(BUTTON_INVITE_SCALE);
    buttonInvite->SetContinuClick(true);

    // Name and code share one set of label parameters, and differ only in text and place. Each
    // stands 25 or 24 below its caption plate, at 15 against 40 and -40 against -16.
    labelName =
        CommonNGUILabel::Create(this, LABEL_USER_INFO_PARAM, player.GetUserName(GameMode::ALL)).At(LABEL_NAME_POS);
    // The code is converted for display only; the stored friendCode stays as it is.
    labelCode = CommonNGUILabel::Create(this, LABEL_USER_INFO_PARAM, FriendData::ConvertViewCode(player.friendCode))
                    .At(LABEL_CODE_POS);
    spBgAdd = CommonNGUISprite::Create(this, InfoPanel::SP_BG_ADD);
    SetDepth(0);
}

// Hands the depth through the parts from back to front and returns what the chain ends with, so
// that a caller can go on from there. A part left out of this list would not be given its depth.
int FriendInfoViewer::SetDepth(int depth) {
    return ChainDepth(depth, plates, objIcon, buttonInvite, labelName, labelCode, spBgAdd);
}

}  // namespace luminar
