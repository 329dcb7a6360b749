/*
 * Builds a block of one icon and two captioned text fields, and fills it from a `UserSummary`.
 * `Init` creates the icon and, through `AddField`, a background, a caption and a label for the
 * name and then for the code. It has to run before `SetUser`, which writes through the references
 * that it sets.
 */
#include "friends/UserCard.h"

#include "friends/data/FriendData.h"

namespace luminar {

namespace {

constexpr Vec3 ICON_POS{-180, 0, 0};
constexpr float NAME_Y = 30;
constexpr float CODE_Y = -30;
constexpr SpriteParam SP_NAME_TITLE{.name = "friend_list_text_name", .pos = {-70, 0, 0}};
constexpr SpriteParam SP_CODE_TITLE{.name = "friend_list_text_id", .pos = {-80, 0, 0}};
constexpr SpriteParam SP_FIELD{.type = SpriteType::SLICED, .pos = {70, 0, 0}, .width = 340, .height = 55};
constexpr LabelParam LABEL_PARAM{.size = 28,
                                 .color = Constants::COLOR_COMMON_DIALOG_TEXT,
                                 .effect = LabelEffect::NONE,
                                 .font = LabelFont::MONOSPACED};

}  // namespace

void UserCard::Init(const Layout& layout) {
    objIcon = GameUserIconObject::Create(this, "", IconType::PLAYER).At(ICON_POS);
    labelName = AddField(layout, NAME_Y, SP_NAME_TITLE);
    labelCode = AddField(layout, CODE_Y, SP_CODE_TITLE);
}

CommonNGUILabel& UserCard::AddField(const Layout& layout, float y, SpriteParam caption) {
    // A copy, since the shared parameters are constant and each row needs its own sprite name and
    // height.
    SpriteParam field = SP_FIELD;
    field.name = layout.field;
    field.pos.y = y;
    sprites.emplace_back(CommonNGUISprite::Create(this, field));
    // With the default rise of 20 the captions stand at 50 and -10, over fields at 30 and -30.
    caption.pos.y = y + layout.captionRise;
    sprites.emplace_back(CommonNGUISprite::Create(this, caption));

    LabelParam text = LABEL_PARAM;
    text.pivot = layout.textPivot;
    // The drop is subtracted because y grows upwards: a drop of 10 puts the texts at 20 and -40.
    text.pos = Vec3{layout.textX, y - layout.textDrop, 0};
    text.width = layout.textWidth;
    text.height = layout.textHeight;
    return CommonNGUILabel::Create(this, text);
}

void UserCard::SetUser(const UserSummary& user) {
    objIcon->SetIcon(user.userId);
    labelName->SetText(user.userName);
    labelCode->SetText(FriendData::ConvertViewCode(user.friendCode));
}

}  // namespace luminar
