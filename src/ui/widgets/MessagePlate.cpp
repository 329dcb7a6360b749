/*
 * Creates the plate's sprites and label once, while the header's inline methods later change their
 * text, depth and alpha together.
 */
#include "ui/widgets/MessagePlate.h"

#include "core/Constants.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_DECO{.name = "BG_upper_deco", .pos = {0, 92, 0}};
constexpr LabelParam LABEL_INFO_PARAM{.pos = MessagePlate::SP_BG_POS,
                                      .width = 500,
                                      .height = 105,
                                      .color = Constants::COLOR_MSG_FIELD_TEXT,
                                      .effect = LabelEffect::NONE};

}  // namespace

void MessagePlate::InitPlate(std::string_view message, bool withDeco) {
    // Without the ornament `spDeco` stays null, and `SetDepth` and `Fade` still pass it along with
    // the rest.
    if (withDeco) spDeco = CommonNGUISprite::Create(this, SP_DECO);
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_INFO_PARAM, message);
    SetDepth(0);
}

}  // namespace luminar
