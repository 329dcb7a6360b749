/*
 * Shows a waiting text while the games are played, then replaces it with the tallies and the time
 * taken.
 */
#include "debug/scenes/AIDebugController.h"

#include <fmt/format.h>

#include "debug/AIDebug.h"
#include "debug/scenes/TextButton.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_INFO_PARAM{.text = "対局中…", .pos = {0, 100, 0}, .size = 28, .width = 600, .height = 300};
constexpr Vec3 BUTTON_OUTPUT_POS{0, -150, 0};

}  // namespace

Routine AIDebugController::Open() {
    const int depth = CreateBrickBackground();
    labelInfo = CommonNGUILabel::Create(panelCenter, LABEL_INFO_PARAM).AtDepth(depth);
    co_await Uncover();

    harness = AIDebug::CreateObject(this);
    co_await harness->battle;
    labelInfo->SetText(fmt::format("黒Lv,白Lv,黒勝,白勝,引分\n{}{:.1f} s", harness->ToCsv(), harness->testBattleTime));
    // Made only after the battle has been awaited, so a click finds the harness present and its
    // tallies complete.
    CreateTextButton(panelCenter, "CSV出力", BUTTON_OUTPUT_POS, Bind(this, &AIDebugController::OnClickOutput), depth);
}

void AIDebugController::OnClickOutput() {
    const Status written = harness->output();
    // On failure the error's own text takes the place of the tallies.
    labelInfo->SetText(written ? "CSVを出力しました。" : written.error());
}

}  // namespace luminar
