/*
 * Joins the list of levels and the opponent dialog into one ready screen. A tap on a level stores
 * it in GlobalData and opens the dialog, whose arrows step to other levels through the same
 * SelectLevel. As a game starts, the level's stars and the last open page are noted in prev, and
 * Greet later compares them with the record to decide between the introduction, a celebration and
 * a plain refresh.
 */
#include "modes/arcade/GameReadyArcadeViewer.h"

#include "core/GlobalData.h"
#include "modes/arcade/GameReadyArcadeConfirmDialog.h"
#include "modes/arcade/GameReadyArcadeListViewer.h"
#include "modes/data/ArcadeDataManager.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr char INTRODUCTION[] =
    "シンプルにコンピュータと\n対戦します。\n\nＬＶ100の最強キャラクターが\n"
    "最後のエリアであなたの挑戦を\n待っています！\n\n果たして、たどり着けるかな？";
constexpr char HINT_START[] = "数字（ＬＶ）を選択した後、STARTボタンでゲームを開始できます。";
constexpr char HINT_AREAS[] = "星を多く集めることで次のエリアが表示されます。";
constexpr char NEW_AREA_MSG[] = "新しいエリアが開放されました。";

const ArcadeData::Data& RecordOf(int level) {
    return ArcadeData::instance().GetDataList().at(level);
}

}  // namespace

void GameReadyArcadeViewer::Init(int panelBaseDepth) {
    CreateFrame(panelBaseDepth, Header::CaptionType::ARCADE, {HINT_START, HINT_AREAS});
    viewerLevelList = GameReadyArcadeListViewer::Create(this, Bind(this, &GameReadyArcadeViewer::OnClickLevel));
    dialogConfirm = GameReadyArcadeConfirmDialog::CreateHidden(panelDialog);
    // The shared ready screen is given the dialog here, so this must follow its creation.
    SetOpponentDialog(*dialogConfirm);
}

int GameReadyArcadeViewer::SetDepth(int depth) {
    return SetDepthFrame(viewerLevelList->SetDepth(depth));
}

void GameReadyArcadeViewer::RememberStart(int level) {
    prev = Standing{level, RecordOf(level).starGetNumMax, viewerLevelList->openPageMax()};
    // The level's page is brought up now because the celebration lands stars on the page that is
    // displayed.
    viewerLevelList->SetTargetLevelPage(level);
}

void GameReadyArcadeViewer::ShowBoard() {
    viewerLevelList->SetActive(true);
}

void GameReadyArcadeViewer::HideBoard() {
    viewerLevelList->SetActive(false);
}

void GameReadyArcadeViewer::SetBoardHitEnable(bool enabled) {
    viewerLevelList->SetHitEnable(enabled);
}

Routine GameReadyArcadeViewer::Greet() {
    // Taking the note out of prev empties it, so one game is celebrated at most once, even when
    // the introduction comes first and the note goes unused.
    const std::optional<Standing> before = std::exchange(prev, std::nullopt);
    if (TakeFirstView(UserRecord::DATA_TYPE::CHALLENGE)) {
        viewerLevelList->UpdateArcadeData();
        co_await ShowIntroduction(INTRODUCTION);
    } else if (before && RecordOf(before->selectLevel).starGetNumMax > before->starNum) {
        co_await Celebrate(*before);
    } else {
        viewerLevelList->UpdateArcadeData();
    }
}

// The note is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine GameReadyArcadeViewer::Celebrate(Standing before) {
    co_await Seconds(FADE_TIME);
    co_await viewerLevelList->StartTargetLevelGetStar(before.selectLevel, before.starNum);
    // Stars can be won without reaching the next requirement; the routine then ends without the
    // lock animation and the message.
    if (ArcadeDataManager::GetUnlockPageMax(ArcadeData::instance().GetStarNum()) <= before.openPageMax) co_return;

    co_await viewerLevelList->StartUnlockAnimetion();
    PlaySe(SeType::CLEAR_MISSON);
    co_await ShowMessage(NEW_AREA_MSG, CommonNGUIDialog::DEFAULT_WIDTH, CommonNGUIDialog::DEFAULT_HEIGHT);
}

// The index kept in GlobalData is what the dialog's arrows step from and what OnStartGame reads,
// so each change of level has to go through here. The list behind the dialog turns along with it.
void GameReadyArcadeViewer::SelectLevel(int level) {
    GlobalData::instance().arcadeSelectLevelIndex = level;
    dialogConfirm->SetData(RecordOf(level));
    viewerLevelList->SetTargetLevelPage(level);
}

void GameReadyArcadeViewer::OnClickLevel(int level) {
    SelectLevel(level);
    OpenOpponentDialog();
}

void GameReadyArcadeViewer::OnClickArrowConfirmDialog(ArrowType arrowType) {
    const int level = GlobalData::instance().arcadeSelectLevelIndex;
    // Stepping stays within the open levels and wraps at both ends, so the arrows cannot reach a
    // locked level.
    SelectLevel(arrowType == ArrowType::RIGHT ? viewerLevelList->GetOpenNextLevel(level)
                                              : viewerLevelList->GetOpenPrevLevel(level));
}

void GameReadyArcadeViewer::OnStartGame() {
    // The note has to be taken before the game can change the record, or Greet would find nothing
    // gained.
    RememberStart(GlobalData::instance().arcadeSelectLevelIndex);
}

}  // namespace luminar
