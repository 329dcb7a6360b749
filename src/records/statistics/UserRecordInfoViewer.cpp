/*
 * Puts together the plate with a user's icon and name. `Init` creates the parts with a placeholder
 * user, and `SetUser` later replaces just the icon and the text, so the plate can be shown before
 * the profile is there.
 */
#include "records/statistics/UserRecordInfoViewer.h"

#include "client/icons/GameUserIconObject.h"
#include "core/Constants.h"
#include "ui/screen/InfoPanel.h"

namespace luminar {
namespace {

constexpr Vec3 ICON_POS{-226, -5, 0};
constexpr float ICON_SCALE = 0.9f;
constexpr SpriteParam SP_NAME_BG{
    .name = "friend_list_frame", .type = SpriteType::SLICED, .pos = {60, -5, 0}, .width = 440};
constexpr SpriteParam SP_NAME_TEXT{.name = "friend_list_text_name", .pos = {-126, 11, 0}};
constexpr LabelParam LABEL_NAME_PARAM{.pos = {60, -14, 0},
                                      .size = 27,
                                      .width = 380,
                                      .height = 30,
                                      .color = Constants::COLOR_COMMON_NUM_WHITE,
                                      .effect = LabelEffect::NONE,
                                      .font = LabelFont::MONOSPACED};

}  // namespace

// The order of creation does not settle what covers what; `SetDepth` does.
void UserRecordInfoViewer::Init() {
    objIcon =
        GameUserIconObject::Create(this, Constants::NONE_SET_USER_ID, IconType::PLAYER).At(ICON_POS).Scaled(ICON_SCALE);
    spBg = CommonNGUISprite::Create(this, InfoPanel::SP_BG);
    spNameBg = CommonNGUISprite::Create(this, SP_NAME_BG);
    spNameText = CommonNGUISprite::Create(this, SP_NAME_TEXT);
    spBgAdd = CommonNGUISprite::Create(this, InfoPanel::SP_BG_ADD);
    labelName = CommonNGUILabel::Create(this, LABEL_NAME_PARAM);
    SetDepth(0);
}

int UserRecordInfoViewer::SetDepth(int depth) {
    // Listed from back to front. `spBgAdd` has to stay last for its light to fall over the icon
    // and the name, and a new part belongs before it. The returned depth lets a caller carry on
    // stacking from there.
    return ChainDepth(depth, spBg, spNameBg, spNameText, objIcon, labelName, spBgAdd);
}

// Needs `Init` to have run, since it writes straight into the parts made there.
void UserRecordInfoViewer::SetUser(std::string_view userId, std::string_view userName) {
    objIcon->SetIcon(userId);
    labelName->SetText(userName);
}

}  // namespace luminar
