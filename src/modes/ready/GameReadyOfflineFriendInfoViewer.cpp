#include "modes/ready/GameReadyOfflineFriendInfoViewer.h"

#include "core/Constants.h"

namespace luminar {

namespace {

constexpr char DEFAULT_MSG_TEXT[] =
    "１台の端末で遊ぶ２Ｐ対戦です。\n目の前にいる家族や友だちと\n端末をはさんで対戦します。";

constexpr Vec3 SP_BG_POS{0, -5, 0};
constexpr SpriteParam SP_DECO{.name = "BG_upper_deco", .pos = {0, 92, 0}};
constexpr SpriteParam SP_BG{
    .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = SP_BG_POS, .width = 600, .height = 150};
constexpr SpriteParam SP_BG_ADD{.atlas = "UIAdd", .name = "lobby_message_field_add", .pos = SP_BG_POS, .scale = 4};
constexpr LabelParam LABEL_INFO_PARAM{.text = DEFAULT_MSG_TEXT,
                                      .pos = SP_BG_POS,
                                      .width = 500,
                                      .height = 105,
                                      .color = Constants::COLOR_MSG_FIELD_TEXT,
                                      .effect = LabelEffect::NONE};

}  // namespace

void GameReadyOfflineFriendInfoViewer::Init() {
    spDeco = CommonNGUISprite::Create(this, SP_DECO);
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_INFO_PARAM);
}

}  // namespace luminar
