#pragma once

#include "core/Constants.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The parts of the plate that stands between a screen's header and its list.
namespace MessageField {

inline constexpr Vec3 POS{0, -5, 0};
inline constexpr SpriteParam SP_BG{
    .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = POS, .width = 600, .height = 150};
inline constexpr SpriteParam SP_BG_ADD{
    .atlas = "UIAdd", .name = "lobby_message_field_add", .type = SpriteType::SLICED, .pos = POS, .scale = 4};
/// Room for three lines.
inline constexpr LabelParam LABEL_DEFAULT_INFO_PRAM{
    .pos = POS, .width = 500, .height = 105, .color = Constants::COLOR_MSG_FIELD_TEXT, .effect = LabelEffect::NONE};

}  // namespace MessageField

}  // namespace luminar
