/*
 * Lays out a fixed grid of cells and refills it from the server's date and the daily records. Init
 * builds the parts once; SetYearMonth then gives the cells their days and locks, and remembers the
 * date, the map from day to cell and whether new pieces were waiting. The day lookups, IsOutdated
 * and the landing of pieces all work on that last filling, so SetYearMonth has to run before them.
 */
#include "modes/daily/GameReadyDailyCalendarViewer.h"

#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "modes/daily/GameReadyDailyCalendarDayObject.h"
#include "modes/data/DailyDataManager.h"
#include "modes/ready/ReadyBoard.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

struct MonthTitle {
    std::string_view name;
    Vec3 pos;
};
// Indexed by month - 1, so the order must stay January to December. The position goes with the
// picture because it is not the same for all: March sits at y 220, December at x 86.
constexpr MonthTitle SP_TOP_MONTH[]{
    {"daily_text_january", {70, 216, 0}}, {"daily_text_february", {70, 216, 0}}, {"daily_text_march", {70, 220, 0}},
    {"daily_text_april", {70, 216, 0}},   {"daily_text_may", {70, 216, 0}},      {"daily_text_june", {70, 216, 0}},
    {"daily_text_july", {70, 216, 0}},    {"daily_text_august", {70, 216, 0}},   {"daily_text_september", {74, 216, 0}},
    {"daily_text_october", {82, 216, 0}}, {"daily_text_november", {84, 216, 0}}, {"daily_text_december", {86, 216, 0}},
};

struct WeekdayTitle {
    std::string_view name;
    Color color = Constants::COLOR_DAILY_DAY;
};
// Sunday has to come first, because SetYearMonth places the days by DayOfWeek and the columns must
// agree with it.
constexpr WeekdayTitle SP_WEEK[]{
    {"daily_text_sun", Constants::COLOR_DAILY_SUN_DAY},
    {"daily_text_mon"},
    {"daily_text_tue"},
    {"daily_text_wed"},
    {"daily_text_thu"},
    {"daily_text_fri"},
    {"daily_text_sat", Constants::COLOR_DAILY_SAT_DAY},
};

// The longest case needs six rows: a 31-day month that begins on a Saturday takes 6 + 31 = 37
// cells, and five rows hold 35.
constexpr int ROW_MAX = 6;
constexpr int COLUMN_MAX = Count(SP_WEEK);
constexpr int CELL_SIZE = GameReadyDailyCalendarDayObject::SIZE;
constexpr Vec3 FIRST_CELL_POS{-252, 124, 0};
constexpr float WEEK_Y = 180;

constexpr Color GOLD = Constants::COLOR_DAILY_OPEN;
constexpr SpriteParam SP_DATE_FIELD{
    .name = "daily_date_field", .type = SpriteType::SLICED, .pos = {0, 220, 0}, .width = 570, .height = 48};
constexpr SpriteParam SP_FIELD_LIGHT{
    .atlas = "UIAdd", .name = "daily_date_field_add", .pos = SP_DATE_FIELD.pos, .width = 720, .height = 280};
constexpr NumberParam NUM_YEAR{.pivot = Pivot::RIGHT, .pos = {-78, 220, 0}, .scale = 0.7f, .color = GOLD};
// Shares the year's anchor point: the year is pivoted on its right end and the month on its left,
// so they meet there however many digits the month has.
constexpr NumberParam NUM_MONTH{
    .pivot = Pivot::LEFT, .pos = NUM_YEAR.pos, .unit = NumberUnit::SLASH, .scale = 0.7f, .color = GOLD};

constexpr Vec3 BUTTON_DEBUG_POS{218, -368, 0};
constexpr float BUTTON_DEBUG_SCALE = 0.8f;

/// Whether a developer has opened every day, for the rest of the run.
struct AllDaysOpen {
    bool debugFlg = false;
};

}  // namespace

void GameReadyDailyCalendarViewer::Init(Callback<int> onClickAction) {
    board = ReadyBoard::Create(this);
    CreateHeading();
    for (int i = 0; i < ROW_MAX * COLUMN_MAX; ++i) {
        // Cell 9, for example, is column 2 of row 1, so its offset is (168, -84) and it sits at
        // (-84, 40).
        const Vec3 offset{CELL_SIZE * (i % COLUMN_MAX), -CELL_SIZE * (i / COLUMN_MAX), 0};
        dates.push_back(GameReadyDailyCalendarDayObject::Create(this, onClickAction).At(FIRST_CELL_POS + offset));
    }
    if (Application::IsDebugBuild()) CreateDebugButton();
}

void GameReadyDailyCalendarViewer::CreateHeading() {
    spTopDateBg = CommonNGUISprite::Create(this, SP_DATE_FIELD);
    spTopMonth = CommonNGUISprite::Create(this, {.atlas = "Daily", .color = GOLD});
    spFieldLight = CommonNGUISprite::Create(this, SP_FIELD_LIGHT);
    numlabelYear = CommonNGUINumberLabel::Create(this, NUM_YEAR);
    numlabelMonth = CommonNGUINumberLabel::Create(this, NUM_MONTH);

    Vec3 pos{FIRST_CELL_POS.x, WEEK_Y, 0};
    for (const auto& [name, color] : SP_WEEK) {
        spWeekBgs.push_back(CommonNGUISprite::Create(this, {.atlas = "Daily", .name = "daily_week_base", .pos = pos}));
        spWeeks.push_back(CommonNGUISprite::Create(this, {.atlas = "Daily", .name = name, .pos = pos, .color = color}));
        pos.x += CELL_SIZE;
    }
}

void GameReadyDailyCalendarViewer::CreateDebugButton() {
    buttonDebug = CommonNGUIButton::Create(this, TextIndex::EMPTY, SeType::SELECT_2, BUTTON_DEBUG_POS,
                                           Bind(this, &GameReadyDailyCalendarViewer::OnClickDebug));
    buttonDebug->Scaled(BUTTON_DEBUG_SCALE).SetContinuClick(true);
    ShowDebugState();
}

void GameReadyDailyCalendarViewer::ShowDebugState() {
    buttonDebug->SetText(Lazy<AllDaysOpen>().debugFlg ? "DEV open" : "DEV close", CommonNGUILabel::DEFAULT_SIZE);
}

void GameReadyDailyCalendarViewer::OnClickDebug() {
    // A reference to the shared flag, so the flip outlasts this call and the refill below already
    // goes by it.
    bool& debugFlg = Lazy<AllDaysOpen>().debugFlg;
    debugFlg = !debugFlg;
    ShowDebugState();
    SetYearMonth();
}

int GameReadyDailyCalendarViewer::SetDepth(int depth) {
    // The calls run from the inside out, each starting at the depth the one before returned, so
    // the debug button comes last.
    return ChainDepth(SetDepthSpAdd(SetDepthNumLabel(SetDepthSp(depth))), buttonDebug);
}

int GameReadyDailyCalendarViewer::SetDepthSp(int depth) {
    depth = ChainDepth(depth, board, spTopDateBg, spTopMonth);
    for (int i = 0; i < COLUMN_MAX; ++i) depth = ChainDepth(depth, spWeekBgs[i], spWeeks[i]);
    for (const auto& cell : dates) depth = cell->SetDepthSpUI(depth);
    return spFieldLight->SetDepth(board->SetDepthFrame(depth));
}

int GameReadyDailyCalendarViewer::SetDepthNumLabel(int depth) {
    for (const auto& cell : dates) depth = cell->SetNumlabelDepth(depth);
    return ChainDepth(depth, numlabelYear, numlabelMonth);
}

int GameReadyDailyCalendarViewer::SetDepthSpAdd(int depth) {
    for (const auto& cell : dates) depth = cell->SetDepthSpAdd(depth);
    return depth;
}

void GameReadyDailyCalendarViewer::SetHitEnable(bool enabled) {
    for (const auto& cell : dates) cell->SetHitEnable(enabled);
    SetClickActionEnableOf(enabled, buttonDebug);
}

// SetDay also turns the touches of open cells back on, so a caller that wants the calendar
// disabled must call SetHitEnable(false) after this, not before.
void GameReadyDailyCalendarViewer::SetYearMonth() {
    setDateTime = GlobalData::instance().serverTime;
    const int year = setDateTime.Year();
    const int month = setDateTime.Month();
    // The last day that is not locked: today, or the end of the month once the debug flag is set.
    const int lastOpenDay = Lazy<AllDaysOpen>().debugFlg ? DateTime::DaysInMonth(year, month) : setDateTime.Day();

    // A day falls on a different cell in another month, so entries from the last filling must not
    // survive.
    dicDateObj.clear();
    // The day number of the first cell, which is 0 or less unless the month begins on a Sunday. If
    // it begins on a Wednesday, this is 1 - 3 = -2, and the fourth cell gets day 1.
    int day = 1 - DateTime::From(year, month, 1).DayOfWeek();
    for (const auto& cell : dates) {
        const auto dailyData = DailyDataManager::instance().GetDailyData(day);
        // Cells without a record stay out of the map, which is why GetDayObject returns null for
        // their days.
        if (dailyData) dicDateObj[day] = cell;
        cell->SetDay(dailyData, day > lastOpenDay);
        ++day;
    }
    // Must follow the loop, since HasNewPieces looks at the record and lock each cell has just
    // been given.
    newAtFilling = std::ranges::any_of(dates, [](const auto& cell) { return cell->HasNewPieces(); });

    numlabelYear->SetValue(year);
    numlabelMonth->SetValue(month);
    const MonthTitle& title = SP_TOP_MONTH[month - 1];
    spTopMonth->At(title.pos).SetImage(title.name);
}

Ref<GameReadyDailyCalendarDayObject> GameReadyDailyCalendarViewer::GetDayObject(int day) const {
    const auto found = dicDateObj.find(day);
    return found == dicDateObj.end() ? Ref<GameReadyDailyCalendarDayObject>() : found->second;
}

int GameReadyDailyCalendarViewer::GetOpenNextDay(int day) const {
    const auto next = GetDayObject(day + 1);
    // On the 12th, the step from 12 finds 13 locked and goes round to 1. The end of the month does
    // the same, as there is no cell for the day after.
    return next && next->IsOpen() ? day + 1 : 1;
}

int GameReadyDailyCalendarViewer::GetOpenPrevDay(int day) const {
    if (const auto prev = GetDayObject(day - 1); prev && prev->IsOpen()) return day - 1;
    // Reached when the day before has no open cell, as from day 1. Walks down from the highest day
    // to the first open one, so on the 12th the step back from 1 gives 12; if no later day is
    // open, the day stays as it is.
    for (auto cell = dicDateObj.rbegin(); cell != dicDateObj.rend() && cell->first > day; ++cell)
        if (cell->second->IsOpen()) return cell->first;
    return day;
}

bool GameReadyDailyCalendarViewer::IsOutdated() const {
    const DateTime today = GlobalData::instance().serverTime;
    // Compares only year and month, so a new day within the same month does not count as outdated.
    return today.Year() != setDateTime.Year() || today.Month() != setDateTime.Month();
}

Routine GameReadyDailyCalendarViewer::StartAnimeNewPiece() {
    bool first = true;
    for (const auto& [day, cell] : dicDateObj) {
        if (!cell->HasNewPieces()) continue;
        // The exchange yields true just once, so the pause falls between two cells and not before
        // the first.
        if (!std::exchange(first, false)) co_await Seconds(FADE_TIME);
        co_await cell->StartAnimeNewPiece();
    }
    // The cells clear their marks in memory only. Saving after the loop writes them all at once;
    // if the routine is dropped earlier, this save does not happen.
    DailyDataManager::instance().Save();
}

}  // namespace luminar
