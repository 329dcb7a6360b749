/*
 * Sets a caption of two labels, English above Japanese, from the player's colour and fades it in
 * and out. Call SetColor before Show, which only reads the stored colour.
 */
#include "matchview/entrance/GameColorViewer.h"

#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_PARAM_ENG{.pos = {0, -100, 0}, .size = 45, .width = 300, .height = 50};
constexpr LabelParam LABEL_PARAM_JP{.pos = {0, -140, 0}, .size = 23, .width = 300, .height = 26};

/// By the colour the player moves with: EMPTY, BLACK, WHITE.
constexpr std::string_view LABEL_TEXT_ENG[] = {"", "First Move", "Second Move"};
constexpr std::string_view LABEL_TEXT_JP[] = {"", "先攻", "後攻"};

}  // namespace

void GameColorViewer::Init() {
    labelEng = CommonNGUILabel::Create(this, LABEL_PARAM_ENG);
    labelJp = CommonNGUILabel::Create(this, LABEL_PARAM_JP);
    SetDepth(0);
}

int GameColorViewer::SetDepth(int depth) {
    return ChainDepth(depth, labelJp, labelEng);
}

void GameColorViewer::SetColor(GridState color) {
    // The colour is also the index into both text tables, so anything but BLACK and WHITE becomes
    // EMPTY first and cannot run past their three entries.
    viewColor = color == GridState::BLACK || color == GridState::WHITE ? color : GridState::EMPTY;
    const auto index = static_cast<std::size_t>(viewColor);
    labelEng->SetText(LABEL_TEXT_ENG[index]);
    labelJp->SetText(LABEL_TEXT_JP[index]);
}

Routine GameColorViewer::Show() {
    SetActive(viewColor != GridState::EMPTY);
    if (!active()) co_return;
    SetAlphaAll(0, labelEng, labelJp);
    labelEng->Fade(1, 0.5f);
    co_await Seconds(0.3f);
    labelJp->Fade(1, 0.25f);
    // The Japanese fade ends 0.25 seconds into this wait, which leaves the full caption standing
    // for another 0.2 before the routine ends.
    co_await Seconds(0.45f);
}

Routine GameColorViewer::Hide() {
    FadeAll(0, 0.1f, labelEng, labelJp);
    // Longer than the 0.1 second fade, so that deactivating does not cut it short.
    co_await Seconds(0.2f);
    SetActive(false);
}

}  // namespace luminar
