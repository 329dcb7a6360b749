#include "ui/screen/InfoPanel.h"

#include "core/Constants.h"

namespace luminar {
namespace {

constexpr Vec3 FIELD_POS{0, -5, 0};
constexpr SpriteParam SP_DECO{.name = "BG_upper_deco", .pos = {0, 92, 0}};
constexpr SpriteParam SP_BG{
    .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = FIELD_POS, .width = 600, .height = 150};
constexpr SpriteParam SP_BG_ADD{
    .atlas = "UIAdd", .name = "lobby_message_field_add", .type = SpriteType::SLICED, .pos = FIELD_POS, .scale = 4.f};
constexpr LabelParam LABEL_INFO_PARAM{.pos = FIELD_POS,
                                      .size = 32,
                                      .width = 560,
                                      .height = 105,
                                      .color = Constants::COLOR_MSG_FIELD_TEXT,
                                      .effect = LabelEffect::NONE};

}  // namespace

void InfoPanel::InitPanel(std::string_view text, bool withDeco) {
    if (withDeco) spDeco = CommonNGUISprite::Create(this, SP_DECO);
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_INFO_PARAM, text);
    SetDepth(0);
}

}  // namespace luminar
