/*
 * Fills the shared opponent dialog with one arcade level and adds two lines of worldwide figures.
 * Init has to create the labels before SetData writes to them, and SetData can be called again to
 * present another level in the same dialog.
 */
#include "modes/arcade/GameReadyArcadeConfirmDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "modes/data/ChallengeWorldDataManager.h"

namespace luminar {

namespace {

constexpr char LABEL_WORLD_CHALLENGE_TEXT_FORMAT[] = "チャレンジ人数：{0}人";
constexpr char LABEL_WORLD_CLEAR_TEXT_FORMAT[] = "クリア人数：{0}人({1}%)";
constexpr char LABEL_COLOR_BLACK[] = "先攻(黒)で始める";
constexpr char LABEL_COLOR_WHITE[] = "後攻(白)で始める";
// Caps the head counts in the text and nothing else; the percentage is worked out from the full
// numbers.
constexpr int SHOWN_PLAYERS_MAX = 99999;

constexpr LabelParam LABEL_WORLD_CHALLENGE_PARAM{.pos = {0, 6, 0}, .size = 24, .width = 540, .height = 30};
constexpr LabelParam LABEL_WORLD_CLEAR_PARAM{.pos = {0, -24, 0}, .size = 24, .width = 540, .height = 30};

}  // namespace

void GameReadyArcadeConfirmDialog::Init() {
    static constexpr Band BANDS[]{{"level_bg_multi", 68, 110},
                                  {"charenge_num_bg_multi", 24, 64},
                                  {"star_bg_multi", -50, 115},
                                  {"occupancy_bg_multi", -118, 45}};
    CreateParts(BANDS, {.starCaption = -68, .stars = -85, .occupancyCaption = -142, .occupancy = -142});
    labelWorldChallenge = dialog->AddLabel("world_challenge", LABEL_WORLD_CHALLENGE_PARAM);
    labelWorldClear = dialog->AddLabel("world_clear", LABEL_WORLD_CLEAR_PARAM);
}

void GameReadyArcadeConfirmDialog::SetData(const ArcadeData::Data& arcadeData) {
    ShowOpponent(arcadeData.level, arcadeData);
    SetColorText();

    const auto world = ChallengeWorldDataManager::instanse().GetLevelData(arcadeData.level);
    // A level nobody has tried yet shows 0% instead of dividing by zero. The 100.0 makes the
    // division a floating one: 1 clear in 3 challenges gives 33, and 60000 in 120000 gives 50
    // although the second count is shown as 99999.
    const int clearRate = world.challengeNum == 0 ? 0 : RoundToInt(100.0 * world.clearNum / world.challengeNum);
    labelWorldChallenge->SetText(
        Format(LABEL_WORLD_CHALLENGE_TEXT_FORMAT, std::min(world.challengeNum, SHOWN_PLAYERS_MAX)));
    labelWorldClear->SetText(
        Format(LABEL_WORLD_CLEAR_TEXT_FORMAT, std::min(world.clearNum, SHOWN_PLAYERS_MAX), clearRate));
}

// The colour is switched first, so that the text is set for the new choice.
void GameReadyArcadeConfirmDialog::OnClickColor() {
    SwitchColor();
    SetColorText();
}

void GameReadyArcadeConfirmDialog::SetColorText() {
    ShowColor(LABEL_COLOR_BLACK, LABEL_COLOR_WHITE);
}

}  // namespace luminar
