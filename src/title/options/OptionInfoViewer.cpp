#include "title/options/OptionInfoViewer.h"

#include "core/Constants.h"

namespace luminar {
namespace {

constexpr Vec3 SP_BG_POS{0, -5, 0};
constexpr SpriteParam SP_BG{
    .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = SP_BG_POS, .width = 600, .height = 150};
constexpr SpriteParam SP_BG_ADD{
    .atlas = "UIAdd", .name = "lobby_message_field_add", .type = SpriteType::SLICED, .pos = SP_BG_POS, .scale = 4};
constexpr LabelParam LABEL_DEFAULT_INFO_PRAM{
    .text = "設定の変更が行えます。\n設定の詳細は「？ボタン」を\n押すことで確認できます。",
    .pos = SP_BG_POS,
    .width = 500,
    .height = 105,
    .color = Constants::COLOR_MSG_FIELD_TEXT,
    .effect = LabelEffect::NONE};

}  // namespace

void OptionInfoViewer::Init() {
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_DEFAULT_INFO_PRAM);
    SetDepth(0);
}

}  // namespace luminar
