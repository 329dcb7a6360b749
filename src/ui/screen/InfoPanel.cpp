/*
 * Creates the ornament, the plate, its light and the text in one go, for a derived view to call
 * from its own set-up.
 */
#include "ui/screen/InfoPanel.h"

#include "core/Constants.h"

namespace luminar {
namespace {

constexpr SpriteParam SP_DECO{.name = "BG_upper_deco", .pos = {0, 92, 0}};
// 560 wide rather than 500: at 500 the free lobby's 「部屋を選択するか作成してください。」 breaks before its last character.
constexpr LabelParam LABEL_INFO_PARAM{.pos = InfoPanel::FIELD_POS,
                                      .size = 32,
                                      .width = 560,
                                      .height = 105,
                                      .color = Constants::COLOR_MSG_FIELD_TEXT,
                                      .effect = LabelEffect::NONE};

}  // namespace

void InfoPanel::InitPanel(std::string_view text, bool withDeco) {
    // Without the ornament spDeco stays null, and SetDepth and Fade pass it on like that.
    if (withDeco) spDeco = CommonNGUISprite::Create(this, SP_DECO);
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_INFO_PARAM, text);
    // Comes last, because it chains the depths through the parts made above.
    SetDepth(0);
}

}  // namespace luminar
