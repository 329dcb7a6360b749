/*
 * Adds a plate, a caution mark and a fixed text to a dialog, all placed by the one height `y`.
 */
#include "title/profile/PublicityWarning.h"

#include "core/Constants.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {
namespace {

constexpr SpriteParam SP_WARNING_BG{
    .name = "lobby_message_field", .type = SpriteType::SLICED, .width = 540, .height = 240};
// Measured from the middle of the plate, whose half size is 270 by 120, so the mark sits near its
// upper left corner. With `y` at -70 it lands at (-230, 40).
constexpr Vec3 MARK_OFFSET{-230, 110, 0};
constexpr LabelParam LABEL_WARNING_PARAM{
    .text =
        "アイコンと名前は不特定多数の\nユーザーから閲覧されますので\n個人情報等を用いないでください。\n"
        "また、公序良俗に反した画像、\n不快な画像を使用しないでください。",
    .width = 520,
    .height = 175,
    .color = Constants::COLOR_MSG_FIELD_TEXT};

}  // namespace

void AddPublicityWarning(CommonNGUIDialog& dialog, float y) {
    dialog.AddSprite("warning_bg", SP_WARNING_BG).SetY(y);
    dialog.AddSprite("mark", {.name = "option_caution_mark", .pos = MARK_OFFSET + Vec3{0, y, 0}});
    dialog.AddLabel("warning", LABEL_WARNING_PARAM).SetY(y);
}

}  // namespace luminar
