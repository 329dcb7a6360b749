/*
 * Shows one day's opponent, pieces and colour rule in a dialog. SetData fills it and settles the
 * player's colour index in GlobalData, and SetColorText then picks the labels and the lock for the
 * rule. A tap on the colour either switches it, when the rule leaves the choice free, or runs a
 * message that it is locked. Init leaves the dialog with the default rule until SetData supplies a
 * day.
 */
#include "modes/daily/GameReadyDailyConfirmDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "platform/Application.h"

namespace luminar {

namespace {

using enum DailyData::SelectColorType;

constexpr char LABEL_COLOR_BLACK[] = "先攻(黒)で始まります";
constexpr char LABEL_COLOR_WHITE[] = "後攻(白)で始まります";
constexpr char LABEL_COLOR_RANDOM[] = "先攻・後攻はランダムです";
constexpr char LABEL_COLOR_FIX_BLACK[] = "先攻(黒)固定です";
constexpr char LABEL_COLOR_FIX_WHITE[] = "後攻(白)固定です";
constexpr char DOALOG_LOCK_MSG[] = "この日は先攻・後攻を\n選ぶことが出来ません。";
constexpr int DIALOG_LOCK_WIDTH = 620;
constexpr int DIALOG_LOCK_HEIGHT = 300;

constexpr SpriteParam SP_DAY_BASE{.atlas = "UIMulti",
                                  .name = "window_daily_base_multiply",
                                  .pivot = Pivot::TOP_LEFT,
                                  .pos = {-274, 354, 0},
                                  .scale = 2};
constexpr SpriteParam SP_DAY_TEXT{.name = "window_daily_text_day", .pos = {-200, 310, 0}};
constexpr SpriteParam SP_DAY_LIGHT{
    .atlas = "UIAdd", .name = "window_daily_base_add", .pos = {-180, 250, 0}, .scale = 2};
constexpr NumberParam NUM_DAY{.pos = SP_DAY_LIGHT.pos, .scale = 1.2f, .color = {0.7019608f, 0.46666667f, 0}};

// The number of piece slots built in Init; ShowPieces hides those a day does not use, and a day
// with more pieces would show only this many.
constexpr int SP_PIECE_MAX = 3;
constexpr float SP_PIECE_OFFSET_X = 60;
constexpr SpriteParam SP_PIECE_TEXT{.name = "category_text_piece", .pos = {-170, -120, 0}};
constexpr char SP_PIECE_OFF_NAME[] = "window_piece_off";
constexpr char SP_PIECE_ON_NAME[] = "window_piece_on";
constexpr SpriteParam SP_PIECE_OFF{.name = SP_PIECE_OFF_NAME, .pos = {0, -135, 0}};
constexpr SpriteParam SP_PIECE_ON{.name = SP_PIECE_ON_NAME, .pos = SP_PIECE_OFF.pos};

constexpr Vec3 SP_LOCK_POS{225, -320, 0};
constexpr Vec3 SP_LOCK_RANDOM_POS{235, -325, 0};

// Gives 0 for black and 1 for white. A free choice falls through to 0 as well, so it starts at
// black.
int DrawColorIndex(DailyData::SelectColorType rule) {
    if (rule == RANDOM) return Application::random().Next(2);
    return rule == WHITE ? 1 : 0;
}

}  // namespace

void GameReadyDailyConfirmDialog::Init() {
    static constexpr Band BANDS[]{{"level_bg_multi", 68, 45},
                                  {"star_bg_multi", 18, 115},
                                  {"occupancy_bg_multi", -48, 45},
                                  {"piece_bg_multi", -104, 65}};
    CreateParts(BANDS, {.starCaption = 0, .stars = -10, .occupancyCaption = -70, .occupancy = -68});

    dialog->AddSprite("day_multi", SP_DAY_BASE);
    dialog->AddSprite("day_text", SP_DAY_TEXT);
    dialog->AddSprite("day_light_add", SP_DAY_LIGHT);
    numlabelDay = dialog->AddNumlabel("day", NUM_DAY);

    dialog->AddSprite("piece_text", SP_PIECE_TEXT);
    for (int i = 0; i < SP_PIECE_MAX; ++i) {
        // The two lists run in parallel: slot i has its empty socket in spPieceBases and its won
        // piece in spPieces. Their x of 0 is provisional until ShowPieces spreads them.
        spPieceBases.push_back(dialog->AddSprite(Format("piece_base_{0}", i), SP_PIECE_OFF));
        spPieces.push_back(dialog->AddSprite(Format("piece_{0}", i), SP_PIECE_ON));
    }

    spLock = dialog->AddSprite("lock", {.name = "lock_icon"});
    dialogLock = CommonNGUIDialog::CreateHidden(this);
    dialogLock->SetSize(DIALOG_LOCK_WIDTH, DIALOG_LOCK_HEIGHT);
    SetColorText();
}

void GameReadyDailyConfirmDialog::SetData(const DailyData& dailyData) {
    ShowOpponent(dailyData.ailevel, dailyData);
    numlabelDay->SetValue(dailyData.day);
    ShowPieces(dailyData.GetPieceNum(), Count(dailyData.pieceData));

    colorRule = dailyData.selectColorType;
    // The draw happens here alone, so refreshing the labels never changes a random colour, while
    // showing the day again draws a new one.
    GlobalData::instance().offlineSelectColorIndex = DrawColorIndex(colorRule);
    SetColorText();
}

void GameReadyDailyConfirmDialog::ShowPieces(int won, int total) {
    for (int i = 0; i < SP_PIECE_MAX; ++i) {
        // Centres the slots in use around 0: three pieces give -60, 0 and 60, two give -30 and 30,
        // one gives 0. Dividing by 2.f keeps the half step that an even total needs.
        const float x = SP_PIECE_OFFSET_X * (i - (total - 1) / 2.f);
        spPieceBases[i]->SetX(x);
        spPieceBases[i]->SetActive(i < total);
        spPieces[i]->SetX(x);
        // Goes by the count, not by which pieces were won, so the row fills from the left.
        spPieces[i]->SetActive(i < won);
    }
    SetAlphaAll(1, spPieceBases, spPieces);
}

void GameReadyDailyConfirmDialog::SetColorText() {
    switch (colorRule) {
    case SELECT: ShowColor(LABEL_COLOR_BLACK, LABEL_COLOR_WHITE); break;
    case RANDOM: ShowColorChoice(LABEL_COLOR_RANDOM, "move_random_button"); break;
    case BLACK:
    case WHITE: ShowColor(LABEL_COLOR_FIX_BLACK, LABEL_COLOR_FIX_WHITE); break;
    }
    // The lock shows for every rule but the free choice, and sits 10 further right and 5 lower
    // beside the random button.
    spLock->At(colorRule == RANDOM ? SP_LOCK_RANDOM_POS : SP_LOCK_POS).SetActive(colorRule != SELECT);
    spLock->SetAlpha(1);
}

void GameReadyDailyConfirmDialog::OnClickColor() {
    if (colorRule == SELECT) {
        SwitchColor();
        SetColorText();
    } else {
        // This handler cannot wait for the tap itself, so the message runs as a routine of its
        // own.
        Run(ShowLockMessage());
    }
}

Routine GameReadyDailyConfirmDialog::ShowLockMessage() {
    // Touches stay off until the message has been tapped away and the fade time has passed, so a
    // second tap on the colour cannot start another message meanwhile.
    SetHitEnable(false);
    co_await dialogLock->AwaitTap(DOALOG_LOCK_MSG);
    dialogLock->Hide();
    co_await Seconds(FADE_TIME);
    SetHitEnable(true);
}

}  // namespace luminar
