/*
 * Fits the common result screen to a game against the computer: it fills in the opponent's name
 * and level, decides the winner and closes with the buttons and an offer to share a win.
 * SetStartView writes the labels that Finish later reads back for the shared sentence, so it has
 * to come first. UseLife and RaiseBest are separate steps for the life that a game costs and for
 * the player's records.
 */
#include "results/SoloResultViewer.h"

#include "base/Text.h"
#include "core/user/UserData.h"
#include "match/data/BreakPlayData.h"
#include "modes/data/PlayStatistics.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_LEVEL_PARAM{.pos = {185, -120, 0}, .width = 300, .effect = LabelEffect::NONE};

}  // namespace

void SoloResultViewer::Init() {
    GameResultBaseViewer::Init();
    labelEnemyLv = CommonNGUILabel::Create(objTopRoot, LABEL_LEVEL_PARAM);
    ownParts.emplace_back(labelEnemyLv);
    buttons->withBanner = true;
    buttonBack = buttons->Add(ResultButtons::Type::BACK, Bind(this, [this] { HandBack(controllerGame.onBack); }));
    CreateItemPurchaser();
}

void SoloResultViewer::SetNPCInfo() {
    objResult->enemy.SetComputer(Constants::GetNpcIconType(setUp.aiLevel), Constants::GetAiName(setUp.aiLevel));
    // Levels count from 0 in the data and from 1 on the screen: `aiLevel` 0 reads "Lv 1".
    labelEnemyLv->SetText(Format("Lv {0}", setUp.aiLevel + 1));
}

void SoloResultViewer::SetStartView() {
    GameResultBaseViewer::SetStartView();
    objResult->my.icon->SetIcon();
    objResult->my.labelName->SetText(UserData::instance().userInfoData.GetUserName(GameMode::ALL));
    SetNPCInfo();

    SetColor(UserData::IsOwnId(setUp.userIdBlack));
    const WinnerType byDiscs = score().Winner();
    // Giving up while ahead is a loss: at 30 discs to 12 with `retireFlg` set, the winner is
    // `ENEMY`. The score itself stays as it was.
    SetWinner(outcome.retireFlg && byDiscs == WinnerType::MY ? WinnerType::ENEMY : byDiscs, score().IsPerfect());
}

// The two records rise independently and may come from different games.
void SoloResultViewer::RaiseBest(PlayStatistics& record) const {
    record.starGetNumMax = std::max(record.starGetNumMax, score().Stars());
    record.occupationMax = std::max(record.occupationMax, score().Percent());
}

Routine SoloResultViewer::UseLife(bool pauseAlways) {
    const bool free = !IsPlayed() || IsLifeFree();
    // With `pauseAlways` a free game still gets the half second of pause, but no life is taken.
    if (free && !pauseAlways) co_return;
    co_await Seconds(0.5);
    if (!free) co_await viewerLife->UseLifeAnimetion();
}

Routine SoloResultViewer::Finish(std::string occasion) {
    BreakPlayData::instanse().Clear();
    if (won()) {
        const std::string opponent = objResult->enemy.labelName->text() + " " + labelEnemyLv->text();
        buttons->OfferShare(opponent + "に勝利しました。\nつぶやいて自慢しましょう！",
                            Format("{0}{1}に{2}%の占有率で勝利したよ。", occasion, opponent, score().Percent()));
    }
    controllerGame.setPlayCount();
    SetButton();
    co_await buttons->ShowMainButton();
}

}  // namespace luminar
