/*
 * Builds the download view from two sprites and a label. Init must run first, since the other
 * methods use the widgets it creates. The sprites start inactive until ShowPlate, while
 * SetProgress changes the label independently of them.
 */
#include "app/boot/DownloadDisplay.h"

#include <fmt/core.h>

namespace luminar {
namespace {

constexpr Vec3 SP_DOWNLOAD_TEXT_POS{0, 100, 0};
constexpr Vec3 SP_DOWNLOAD_BG_POS{0, 50, 0};
constexpr LabelParam DOWNLOAD_LABEL_MSG_PARAM{.pivot = Pivot::CENTER,
                                              .pos = {0, 50, 0},
                                              .size = 36,
                                              .width = 480,
                                              .height = 40,
                                              .color = Color::WHITE,
                                              .effect = LabelEffect::NONE};

}  // namespace

void DownloadDisplay::Init() {
    downloadTextSp = CommonNGUISprite::Create(
        this, {.atlas = "Boot", .name = "velmora_DL_text", .pos = SP_DOWNLOAD_TEXT_POS, .active = false});
    downloadBgSp = CommonNGUISprite::Create(
        this, {.atlas = "Boot", .name = "velmora_logo_bar", .pos = SP_DOWNLOAD_BG_POS, .active = false});
    downloadLabel = CommonNGUILabel::Create(this, DOWNLOAD_LABEL_MSG_PARAM);
    ChainDepth(0, downloadTextSp, downloadBgSp, downloadLabel);
}

void DownloadDisplay::ShowPlate() {
    // Alpha drops to 0 before the sprites become active, so they fade in rather than first appear
    // at full strength.
    SetAlphaAll(0, downloadTextSp, downloadBgSp);
    SetActiveAll(true, downloadTextSp, downloadBgSp);
    FadeAll(1, FADE_TIME, downloadTextSp, downloadBgSp);
}

void DownloadDisplay::SetProgress(int done, int total) {
    // Multiplying by 100.0 first keeps the division in floating point: 1 of 3 gives "33.33%". A
    // total of 0 skips the division and gives "100.00%".
    downloadLabel->SetText(fmt::format("{:.2f}%", total > 0 ? 100.0 * done / total : 100.0));
}

}  // namespace luminar
