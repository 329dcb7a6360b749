/*
 * Shows one page of levels at a time in a fixed grid of squares, which are refilled rather than
 * created again when the page turns. The star total decides the last open page, and that in turn
 * decides the arrows, the lock and the range of levels that can be stepped through. TurnTo changes
 * the page and remembers it, while UpdateArcadeData reads the record again and redraws the page in
 * place. The two animation routines rely on the old figures still being on display when they
 * begin, so the caller must not refresh the list before them.
 */
#include "modes/arcade/GameReadyArcadeListViewer.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "modes/arcade/GameReadyArcadeListContainer.h"
#include "modes/data/ArcadeDataManager.h"
#include "modes/ready/ReadyBoard.h"
#include "platform/Singleton.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int ROW_MAX = 5;
constexpr int COLUMN_MAX = 5;
constexpr int LEVELS_PER_PAGE = ROW_MAX * COLUMN_MAX;
// One page for each entry in the table of star requirements.
constexpr int PAGE_MAX = Count(ArcadeDataManager::PAGE_UNLOKC_STAR_NUM);
constexpr char LOCK_MSG_FORMAT[] = "次のエリアには\n星が{0}個必要です。";

constexpr Vec3 FIRST_SQUARE_POS{-212, 121, 2};
constexpr int OFFSET_X = 10;
constexpr int OFFSET_Y = 2;

constexpr SpriteParam SP_PLATES[]{
    {.name = "daily_date_field", .type = SpriteType::SLICED, .pos = {0, 215, 0}, .width = 380, .height = 46},
    {.name = "daily_base", .type = SpriteType::SLICED, .pos = {0, -72, 0}, .width = 600, .height = 516},
    {.name = "center_info_field", .pos = {0, -350, 2}},
    {.name = "star_on", .pos = {-35, -348, 0}, .scale = 0.4f},
};
constexpr SpriteParam SP_BOTTOM_LIGHT{
    .atlas = "UIAdd", .name = "BG_under_deco_add", .pos = {0, -350, 0}, .width = 720, .height = 280};
constexpr SpriteParam SP_PAGE_LOCK{.name = "challenge_lock", .pos = {238, 212, 0}, .alpha = 0};
constexpr SpriteParam SP_UNLOCK_FLASH{
    .atlas = "UIAdd", .name = "unlock_effect_add", .pos = SP_PAGE_LOCK.pos, .scale = 2, .alpha = 0};
constexpr Vec3 ARROW_LEFT_POS{-240, 212, 0};
constexpr Vec3 ARROW_RIGHT_POS{240, 212, 0};
constexpr float ARROW_SCALE = 0.75f;

constexpr Color GOLD = Constants::COLOR_DAILY_OPEN;
constexpr NumberParam NUM_NOW_PAGE{.pivot = Pivot::RIGHT, .pos = {-15, 216, 0}, .scale = 0.6f, .color = GOLD};
constexpr NumberParam NUM_MAX_PAGE{.value = PAGE_MAX,
                                   .pivot = Pivot::LEFT,
                                   .pos = NUM_NOW_PAGE.pos,
                                   .unit = NumberUnit::SLASH,
                                   .scale = 0.6f,
                                   .color = GOLD};
constexpr NumberParam NUM_STAR_TOTAL{.pos = {35, -348, 0}, .scale = 0.6f, .color = GOLD};

constexpr float COUNT_DELAY = 0.5f;
constexpr float COUNT_REST_TIME = 1;
constexpr float MEDAL_TIME = 1.6f;
constexpr float FLASH_ON_TIME = 0.4f;
constexpr float FLASH_OFF_TIME = 0.5f;

/// The page that was last chosen in this run.
struct Bookmark {
    // Empty until the first TurnTo; Init then falls back to the last open page.
    std::optional<int> pageInit;
};

}  // namespace

void GameReadyArcadeListViewer::Init(Callback<int> onClickAction) {
    board = ReadyBoard::Create(this);
    for (const SpriteParam& param : SP_PLATES) spPlates.push_back(CommonNGUISprite::Create(this, param));
    spBottomLight = CommonNGUISprite::Create(this, SP_BOTTOM_LIGHT);
    numlabelBottomStar = CommonNGUINumberLabel::Create(this, NUM_STAR_TOTAL);
    CreatePager();

    using Square = GameReadyArcadeListContainer;
    for (int i = 0; i < LEVELS_PER_PAGE; ++i) {
        // Squares fill a row from left to right and then go down: square 7 is in column 2 of row
        // 1, offset by 212 and -98, and so stands at x 0, y 23.
        const Vec3 offset{(Square::WIDTH + OFFSET_X) * (i % COLUMN_MAX),
                          -(Square::HEIGHT + OFFSET_Y) * (i / COLUMN_MAX), 0};
        levels.push_back(GameReadyArcadeListContainer::Create(this, onClickAction).At(FIRST_SQUARE_POS + offset));
    }
    dialogMsg = CommonNGUIDialog::CreateHidden(this);

    // This has to come after the squares, arrows, lock and labels exist, because it redraws them,
    // and before TurnTo, because it sets lastOpenPage.
    UpdateArcadeData();
    // A page remembered from earlier in the run is shut once a transfer or the developer tools have taken stars away.
    TurnTo(std::min(Lazy<Bookmark>().pageInit.value_or(lastOpenPage), lastOpenPage));
}

void GameReadyArcadeListViewer::CreatePager() {
    const auto onArrow = Bind(this, &GameReadyArcadeListViewer::OnClickArrow);
    arrowLeft = CommonNGUIArrowObject::Create(this, ArrowType::LEFT, ARROW_LEFT_POS, onArrow);
    arrowRight = CommonNGUIArrowObject::Create(this, ArrowType::RIGHT, ARROW_RIGHT_POS, onArrow);
    // The arrows' own sound is turned off, as OnClickArrow picks one depending on whether the page
    // turns or is locked.
    ForEachPart([](auto& arrow) { arrow.Scaled(ARROW_SCALE).SetSeType(SeType::NONE); }, arrowLeft, arrowRight);
    spPageLock = CommonNGUISprite::Create(this, SP_PAGE_LOCK);
    spUnPageLockAdd = CommonNGUISprite::Create(this, SP_UNLOCK_FLASH);
    numlabelNowPage = CommonNGUINumberLabel::Create(this, NUM_NOW_PAGE);
    numlabelMaxPage = CommonNGUINumberLabel::Create(this, NUM_MAX_PAGE);
}

// Hands out depths layer by layer across the whole grid, not square by square: the sprites of all
// squares, then the frame and the light effects, then the numbers, then the additive sprites. The
// running depth passes through each call, so the order of the calls is the stacking order, and the
// message dialog comes last to lie above the rest.
int GameReadyArcadeListViewer::SetDepth(int depth) {
    depth = ChainDepth(depth, board, spPlates, arrowLeft, arrowRight, spPageLock);
    for (const auto& square : levels) depth = square->SetDepthSpUI(depth);
    depth = ChainDepth(board->SetDepthFrame(depth), spUnPageLockAdd, spBottomLight);
    for (const auto& square : levels) depth = square->SetNumlabelDepth(depth);
    depth = ChainDepth(depth, numlabelNowPage, numlabelMaxPage, numlabelBottomStar);
    for (const auto& square : levels) depth = square->SetDepthSpAdd(depth);
    return dialogMsg->SetDepth(depth);
}

void GameReadyArcadeListViewer::SetHitEnable(bool enabled) {
    arrowLeft->SetClickHitEnable(enabled);
    arrowRight->SetClickHitEnable(enabled);
    for (const auto& square : levels) square->SetHitEnable(enabled);
}

// Redraws the present page without turning it, so the bookmark stays as it was.
void GameReadyArcadeListViewer::UpdateArcadeData() {
    const int hasStarNum = ArcadeData::instance().GetStarNum();
    numlabelBottomStar->SetValue(hasStarNum);
    lastOpenPage = ArcadeDataManager::GetUnlockPageMax(hasStarNum);
    SetPage();
}

// Levels count from 0, so 24 is on page 0 and 25 on page 1. Nothing is redrawn when the level is
// already on display.
void GameReadyArcadeListViewer::SetTargetLevelPage(int level) {
    if (level / LEVELS_PER_PAGE != page) TurnTo(level / LEVELS_PER_PAGE);
}

void GameReadyArcadeListViewer::TurnTo(int newPage) {
    // The assignment runs from right to left, so the page and the bookmark get the same value.
    Lazy<Bookmark>().pageInit = page = newPage;
    SetPage();
}

// Brings the arrows, the lock, the page number and the squares into line with page and
// lastOpenPage. Both of those must be up to date before the call.
void GameReadyArcadeListViewer::SetPage() {
    const bool hasNext = page + 1 < PAGE_MAX;
    const bool nextIsOpen = page < lastOpenPage;
    arrowLeft->SetActive(page > 0);
    arrowRight->SetActive(hasNext);
    // Both arrows are stopped first, since the right one may have been moving on the page before
    // and must rest when the next page is locked.
    arrowLeft->StopAnimation();
    arrowRight->StopAnimation();
    arrowLeft->StartAnimation();
    if (nextIsOpen) arrowRight->StartAnimation();
    // The lock shows where a next page exists but is still closed: with lastOpenPage 1 it is
    // hidden on page 0 and shown on page 1. The final page has no next one and so no lock.
    spPageLock->SetAlpha(hasNext && !nextIsOpen ? 1 : 0);
    numlabelNowPage->SetValue(page + 1);

    const ArcadeData::Ladder& ladder = ArcadeData::instance().GetDataList();
    // Page 2 fills its squares with levels 50 to 74.
    for (int i = 0; i < LEVELS_PER_PAGE; ++i) levels[i]->SetLevel(ladder.at(page * LEVELS_PER_PAGE + i));
}

int GameReadyArcadeListViewer::OpenLevelCount() const {
    // Pages count from 0, hence the added one: a lastOpenPage of 1 means 50 open levels.
    return (lastOpenPage + 1) * LEVELS_PER_PAGE;
}

int GameReadyArcadeListViewer::GetOpenNextLevel(int level) const {
    // With 50 levels open, 48 leads to 49 and 49 leads back to 0.
    return level + 1 < OpenLevelCount() ? level + 1 : 0;
}

int GameReadyArcadeListViewer::GetOpenPrevLevel(int level) const {
    // Level 0 is replaced by the count before one is taken off, so with 50 levels open it leads to
    // 49.
    return (level > 0 ? level : OpenLevelCount()) - 1;
}

void GameReadyArcadeListViewer::OnClickArrow(ArrowType arrowType) {
    // The right arrow stays visible on the last open page, and there it explains the lock instead
    // of turning. Further taps are ignored while the message is up.
    if (arrowType == ArrowType::RIGHT && page >= lastOpenPage) {
        if (!dialogMsg->active()) ShowLockMessage();
        return;
    }
    PlaySe(SeType::SCROLL);
    TurnTo(page + (arrowType == ArrowType::RIGHT ? 1 : -1));
}

void GameReadyArcadeListViewer::ShowLockMessage() {
    PlaySe(SeType::SELECT_2);
    // The number is the requirement of the next page, which is the one being refused.
    dialogMsg->SetMessage(Format(LOCK_MSG_FORMAT, ArcadeDataManager::GetUnlockStarNum(page + 1)));
    dialogMsg->Show();
    dialogMsg->SetClickAction(Bind(this, [this] { dialogMsg->Hide(); }));
}

// The level must be on the present page, since its square is found by the remainder alone: level
// 30 is square 5 of whichever page is shown.
Routine GameReadyArcadeListViewer::StartTargetLevelGetStar(int level, int prevStarNum) {
    const int starNum = ArcadeData::instance().GetDataList().at(level).starGetNumMax;
    // Started without waiting, so that the stars land while the total below counts up.
    Run(levels.at(level % LEVELS_PER_PAGE)->StartGetStar(starNum, prevStarNum));
    co_await Seconds(COUNT_DELAY);

    // The label itself holds the progress of the count. It starts from the total last displayed,
    // and if UpdateArcadeData has already run there is nothing left to count.
    while (numlabelBottomStar->GetValue() < ArcadeData::instance().GetStarNum()) {
        numlabelBottomStar->SetValue(numlabelBottomStar->GetValue() + 1);
        co_await Seconds(ProgressSquare::MARK_INTERVAL);
    }
    co_await Seconds(COUNT_REST_TIME);
    // A full set of stars also brings the medal, which needs this extra time before the caller
    // goes on.
    if (starNum == ArcadeDataManager::STAR_MAX) co_await Seconds(MEDAL_TIME);
}

Routine GameReadyArcadeListViewer::StartUnlockAnimetion() {
    // Set directly and not through TurnTo, so this step back is not remembered as the player's
    // choice. It needs a last open page of at least 1, or the page would be -1.
    page = ArcadeDataManager::GetUnlockPageMax(ArcadeData::instance().GetStarNum()) - 1;
    // Read again, so that the star total and the new area's levels are those just won, and the arrows reach them now.
    UpdateArcadeData();
    // The refresh has just hidden the lock because the next page now counts as open. It is put
    // back here so that it can be seen to melt.
    spPageLock->SetAlpha(1);
    spUnPageLockAdd->Fade(0, 1, FADE_TIME, MyTween::EaseQuadOut);
    co_await Seconds(FLASH_ON_TIME);

    // The flash and the lock fade out together, so the lock vanishes under the light.
    spUnPageLockAdd->Fade(0, FADE_TIME, MyTween::EaseQuadIn);
    spPageLock->Fade(0, FADE_TIME, MyTween::EaseQuadIn);
    co_await Seconds(FLASH_OFF_TIME);
    if (page != 0) arrowLeft->StartAnimation();
    arrowRight->StartAnimation();
}

}  // namespace luminar
