/*
 * Builds the menu window of a match: a header with the mode and the time limit, and below it a
 * scrolling list. Init lays everything out for the base height, then shifts the header and
 * stretches the list by the extra height of the screen. Input locks, depths and fades go to the
 * base dialog first and then to the list, which has to be handled separately.
 */
#include "matchview/menu/GameMenuDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "ui/buttons/CommonNGUIButtonClose.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 660;
constexpr int DIALOG_HEIGHT = 640;
constexpr int SP_LINE_WIDTH = 560;
constexpr int SP_LINE_2_HEIGHT = 90;
constexpr Vec3 VIEWER_SCROLL_POS{0, -55, 0};

// The header, which rises with the window's top edge on a tall screen.
constexpr LabelParam LABEL_GAME_MODE_PARAM{.pos = {-140, 155, 0}, .width = 330};
constexpr LabelParam LABEL_LIMIT_PARAM{.pos = {140, 155, 0}, .width = 330};
constexpr float LINE_DECO_TOP_Y = 220;
constexpr float LINE_DECO_BOTTOM_Y = -240;
/// Clear of the title's lettering, which would reach under wings that stood only 40 out.
constexpr Vec2 TITLE_DECO_POS{80, 218};
constexpr std::pair<std::string_view, SpriteParam> HEADER_SPRITES[]{
    {"title", {.name = "window_subtitle_menu", .pos = {0, 248, 0}}},
    {"line_1", {.name = "window_line", .type = SpriteType::SLICED, .pos = {0, 120, 0}, .width = SP_LINE_WIDTH}},
    {"line_2",
     {.name = "window_split_line", .type = SpriteType::SLICED, .pos = {0, 168, 0}, .height = SP_LINE_2_HEIGHT}},
    {"mode_jp", {.name = "menu_text_game_mode_jp", .pos = {-80, 198, 0}}},
    {"mode_en", {.name = "menu_text_game_mode_en", .pos = {-200, 198, 0}}},
    {"limit_jp", {.name = "menu_text_time_limit_jp", .pos = {200, 198, 0}}},
    {"limit_en", {.name = "menu_text_time_limit_en", .pos = {80, 198, 0}}},
};

std::string ModeText(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_RANKING: return "トーナメント対戦";
    case GameMode::DAILY: return "デイリー";
    case GameMode::ARCADE: return "チャレンジ";
    // Modes without a name of their own in this menu take the common one.
    default: return Constants::GAME_MODE_NAME(gameMode);
    }
}

}  // namespace

void GameMenuDialog::Init(int scrollPanelDepth, Action onClose, GameMode gameMode, int ruleLimitIndex, int addHeight) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT + addHeight);
    // The window grows evenly about its centre, so its top edge rises by half the extra height:
    // 100 more moves the header up by 50.
    const Vec3 up{0, addHeight / 2, 0};
    const auto raise = [&](ViewBase& part) { part.SetPosition(part.position() + up); };

    raise(AddLabel("game_mode", LABEL_GAME_MODE_PARAM, ModeText(gameMode)));
    raise(AddLabel("limit", LABEL_LIMIT_PARAM));
    // It writes to the "limit" label, which must therefore be added before this call.
    SetRuleLimitIndex(ruleLimitIndex);
    for (const auto& [key, param] : HEADER_SPRITES) raise(AddSprite(key, param));
    // These lines are placed by plain heights, so `raise` cannot move them. The lower one follows
    // the bottom edge: with 100 extra they lie at 270 and -290.
    AddDecoLines(SP_LINE_WIDTH, LINE_DECO_TOP_Y + up.y, LINE_DECO_BOTTOM_Y - up.y);
    AddTitleDecos(TITLE_DECO_POS + Vec2(up));
    // The corner is that of the window without the extra height, at (330, 320); `raise` then lifts
    // the button like the rest of the header.
    const Vec3 corner{DIALOG_WIDTH / 2, DIALOG_HEIGHT / 2, 0};
    raise(AddCloseButton(corner - CommonNGUIButtonClose::OFFSET_POS, std::move(onClose)));

    viewerScroll =
        GameMenuScrollViewer::Create(this, scrollPanelDepth, GameMenuScrollViewer::DEFAULT_HEIGHT + addHeight)
            .At(VIEWER_SCROLL_POS);
    SetDepth(0);
}

void GameMenuDialog::SetRuleLimitIndex(int ruleLimitIndex) {
    const auto& limits = Constants::RULE_TIME_LIMIT_VALUE;
    // An index outside the table, such as -1, reads as no limit, as does the table's own
    // NO_TIME_LIMIT entry.
    const bool limited =
        ruleLimitIndex >= 0 && ruleLimitIndex < Count(limits) && limits[ruleLimitIndex] != Constants::NO_TIME_LIMIT;
    GetLabel("limit")->SetText(limited ? Format("{0}秒", limits[ruleLimitIndex]) : "無制限");
}

void GameMenuDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    // The list is made near the end of Init and is null until then.
    if (viewerScroll) viewerScroll->SetHitEnable(enabled);
}

int GameMenuDialog::SetDepth(int depth) {
    // The list takes its depth from where the base dialog's parts end.
    return ChainDepth(CommonNGUIDialog::SetDepth(depth), viewerScroll);
}

void GameMenuDialog::Show(float time) {
    CommonNGUIDialog::Show(time);
    // The list gets the same time, so that its rows fade together with the window.
    viewerScroll->Show(time);
}

void GameMenuDialog::Hide(float time) {
    CommonNGUIDialog::Hide(time);
    viewerScroll->Hide(time);
}

}  // namespace luminar
