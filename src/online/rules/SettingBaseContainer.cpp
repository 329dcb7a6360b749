/*
 * Builds the plate, captions and help button that the rows have in common. Each part is first
 * added to the dialog under a key made from the row's name, then moved under the row's node, so
 * the dialog knows it while its position follows the row.
 */
#include "online/rules/SettingBaseContainer.h"

namespace luminar {
namespace {

constexpr SpriteParam SP_BG{
    .name = "window_category_base", .type = SpriteType::SLICED, .pos = {-20, 0, 0}, .width = 500, .height = 80};
constexpr SpriteParam SP_SUB_TITLE_BG{
    .name = "window_category_subtitle_base", .pivot = Pivot::LEFT, .pos = {-272, 15, 0}};
constexpr SpriteParam SP_HELP_BG{
    .name = "window_category_subtitle_help_base", .pivot = Pivot::LEFT, .pos = {-275, -1, 0}};
constexpr Vec3 BUTTON_HELP_POS{-247, -1, 0};
constexpr LabelParam LABEL_TITLE{.pivot = Pivot::LEFT, .pos = {-206, -24, 0}, .size = 24, .width = 200, .height = 27};
constexpr LabelParam LABEL_SUB_TITLE{
    .pivot = Pivot::LEFT, .pos = {-206, 12, 0}, .size = 32, .width = 200, .height = 35, .color = Color::WHITE};

}  // namespace

void SettingBaseContainer::InitBase(CommonNGUIDialog& window, std::string_view prefix, Caption rowCaption) {
    dialog = window;
    caption = std::move(rowCaption);
    // The name has to be set before the first part is added, because Key builds on it. With the
    // prefix "arrow_" and the title "A", the background's key is "arrow_A_bg". Two rows with the
    // same prefix and title would share their keys.
    node().name = std::string(prefix) + caption.title;

    Adopt(dialog->AddSprite(Key("_bg"), SP_BG));
    Adopt(dialog->AddSprite(Key("_sub_bg"), SP_SUB_TITLE_BG));
    Adopt(dialog->AddSprite(Key("_help_bg"), SP_HELP_BG));
    Adopt(dialog->AddLabel(Key("_title"), LABEL_TITLE, caption.title));
    Adopt(dialog->AddLabel(Key("_sub_title"), LABEL_SUB_TITLE, caption.subTitle));

    buttonHelp = CommonNGUIButtonBase::Create(dialog, "help_button", BUTTON_HELP_POS);
    buttonHelp->SetContinuClick(true);
    dialog->AddButton(Key("_help"), buttonHelp);
    Adopt(*buttonHelp);
}

// For the controls of derived rows. InitBase must have run, since this needs both the dialog and
// the name.
CommonNGUIButton& SettingBaseContainer::AddButton(std::string_view suffix, TextIndex text, Vec3 pos, Action onClick) {
    return Adopt(dialog->AddButton(Key(suffix), text, pos, std::move(onClick))).Scaled(CONTROL_SCALE);
}

}  // namespace luminar
