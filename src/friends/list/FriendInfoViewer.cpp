#include "friends/list/FriendInfoViewer.h"

#include "core/user/UserData.h"
#include "friends/data/FriendData.h"
#include "ui/screen/InfoPanel.h"

namespace luminar {

namespace {

constexpr int SP_USER_INFO_BG_WIDTH = 310;
/// The hindmost first.
constexpr SpriteParam PLATES[]{
    InfoPanel::SP_BG,
    {.name = "friend_list_frame", .type = SpriteType::SLICED, .pos = {-8, 24, 0}, .width = SP_USER_INFO_BG_WIDTH},
    {.name = "friend_list_frame", .type = SpriteType::SLICED, .pos = {-8, -32, 0}, .width = SP_USER_INFO_BG_WIDTH},
    {.name = "friend_list_text_name", .pos = {-130, 40, 0}},
    {.name = "friend_list_text_id", .pos = {-130, -16, 0}},
    {.name = "friend_list_split_line", .type = SpriteType::SLICED, .pos = {150, -4, 0}, .height = 120},
    {.name = "friend_list_deco", .type = SpriteType::SLICED, .pos = {218, -3, 0}, .height = 120},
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
    for (const SpriteParam& plate : PLATES) plates.emplace_back(CommonNGUISprite::Create(this, plate));
    objIcon = GameUserIconObject::Create(this, player.userId, IconType::PLAYER).At(ICON_POS).Scaled(ICON_SCALE);

    buttonInvite = CommonNGUIButton::Create(this, TextIndex::INVITE, SeType::SELECT_2, BUTTON_INVITE_POS, onInvite);
    buttonInvite->SetSize(BUTTON_INVITE_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
    buttonInvite->SetScale(BUTTON_INVITE_SCALE);
    buttonInvite->SetContinuClick(true);

    labelName = CommonNGUILabel::Create(this, LABEL_USER_INFO_PARAM).At(LABEL_NAME_POS);
    labelName->SetText(player.GetUserName(GameMode::ALL));
    labelCode = CommonNGUILabel::Create(this, LABEL_USER_INFO_PARAM).At(LABEL_CODE_POS);
    labelCode->SetText(FriendData::ConvertViewCode(player.friendCode));
    spBgAdd = CommonNGUISprite::Create(this, InfoPanel::SP_BG_ADD);
    SetDepth(0);
}

int FriendInfoViewer::SetDepth(int depth) {
    return ChainDepth(depth, plates, objIcon, buttonInvite, labelName, labelCode, spBgAdd);
}

}  // namespace luminar
