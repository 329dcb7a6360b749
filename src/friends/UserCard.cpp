#include "friends/UserCard.h"

#include "friends/data/FriendData.h"

namespace luminar {

namespace {

constexpr Vec3 ICON_POS{-180, 0, 0};
constexpr float NAME_Y = 30;
constexpr float CODE_Y = -30;
constexpr SpriteParam SP_NAME_TITLE{.name = "friend_list_text_name", .pos = {-70, 50, 0}};
constexpr SpriteParam SP_CODE_TITLE{.name = "friend_list_text_id", .pos = {-80, -10, 0}};
constexpr SpriteParam SP_FIELD{.type = SpriteType::SLICED, .pos = {70, 0, 0}, .width = 340, .height = 55};
constexpr LabelParam LABEL_PARAM{.size = 28,
                                 .width = 286,
                                 .height = 32,
                                 .color = Constants::COLOR_COMMON_DIALOG_TEXT,
                                 .effect = LabelEffect::NONE,
                                 .font = LabelFont::MONOSPACED};

}  // namespace

void UserCard::Init(Style style) {
    objIcon = GameUserIconObject::Create(this, "", IconType::PLAYER).At(ICON_POS);
    labelName = AddField(style, NAME_Y, SP_NAME_TITLE);
    labelCode = AddField(style, CODE_Y, SP_CODE_TITLE);
}

CommonNGUILabel& UserCard::AddField(Style style, float y, const SpriteParam& caption) {
    const bool centred = style == Style::CENTRED;
    SpriteParam field = SP_FIELD;
    field.name = centred ? "window_message_field_rounded_corner" : "window_category_base";
    field.pos.y = y;
    sprites.emplace_back(CommonNGUISprite::Create(this, field));
    sprites.emplace_back(CommonNGUISprite::Create(this, caption));

    LabelParam text = LABEL_PARAM;
    text.pivot = centred ? Pivot::CENTER : Pivot::LEFT;
    text.pos = centred ? Vec3{80, y - 5, 0} : Vec3{-55, y - 7, 0};
    return CommonNGUILabel::Create(this, text);
}

void UserCard::SetUser(const UserSummary& user) {
    objIcon->SetIcon(user.userId);
    labelName->SetText(user.userName);
    labelCode->SetText(FriendData::ConvertViewCode(user.friendCode));
}

}  // namespace luminar
