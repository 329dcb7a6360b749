/*
 * Gives the look of the message panel, with the field, its second sprite and the text all set at
 * one shared position.
 */
#include "collection/CollectionInfoViewer.h"

#include "core/Constants.h"

namespace luminar {

namespace {

constexpr Vec3 SP_BG_POS{0, -5, 0};
constexpr SpriteParam SP_BG{.name = "lobby_message_field", .type = SpriteType::SLICED, .pos = SP_BG_POS, .width = 600, .height = 150};
constexpr SpriteParam SP_BG_ADD{.atlas = "UIAdd", .name = "lobby_message_field_add", .pos = SP_BG_POS, .scale = 4};
// Within the field of 600 by 150, this leaves 50 at each side and 22.5 above and below when both
// are centred.
constexpr LabelParam LABEL_DEFAULT_INFO_PRAM{.pos = SP_BG_POS, .width = 500, .height = 105, .color = Constants::COLOR_MSG_FIELD_TEXT, .effect = LabelEffect::NONE};

}  // namespace

void CollectionInfoViewer::Init() {
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_DEFAULT_INFO_PRAM);
}

}  // namespace luminar
