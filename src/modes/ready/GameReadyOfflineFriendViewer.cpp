/*
 * Surrounds the rule choice of two players on one device with a wall, an info plate, a life viewer
 * and a header, and shows or hides them together. Start settles the rule set and then calls the
 * controller's ready action, while leaving goes straight to the controller. Help opens in a second
 * dialog at the same position.
 */
#include "modes/ready/GameReadyOfflineFriendViewer.h"

#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "modes/ready/GameReadyOfflineFriendInfoViewer.h"
#include "online/rules/RuleSelectLocalDialog.h"
#include "ui/dialogs/HelpInfoDialog.h"
#include "ui/life/LifeViewer2.h"
#include "ui/screen/BrickBackground.h"

namespace luminar {

namespace {

constexpr int INFO_Y = 250;
constexpr Vec3 DIALOG_POS{0, -80, 0};

}  // namespace

void GameReadyOfflineFriendViewer::Init(int panelBaseDepth) {
    GameReadyBaseViewer::Init(panelBaseDepth);
    wall = BrickBackground::Create(this);
    viewerInfo = GameReadyOfflineFriendInfoViewer::Create(this);
    viewerInfo->SetY(INFO_Y + ReversiUtil::GetAdjustHeightDiff(true, true) + UIMyAnchor::GetAnchorCentorGap(true));
    viewerLife = CreateLifeViewer();
    viewerLife->SetNoneUseLife(true);
    header = CreateHeader(Header::CaptionType::LOCAL_FRIEND);

    // controllerGame is read at the press, not here, because the manager receives the actions
    // after Init.
    dialogRuleSelectLocal = RuleSelectLocalDialog::CreateHidden(
        this, Bind(this, [this] { controllerGame.onLeave(); }), Bind(this, &GameReadyOfflineFriendViewer::ShowHelp),
        Bind(this, &GameReadyOfflineFriendViewer::OnClickStart));
    dialogRuleSelectLocal->SetPos(DIALOG_POS);
    dialogHelp = HelpInfoDialog::CreateHidden(this, Bind(this, [this] { dialogHelp->Hide(); }));
    dialogHelp->SetPos(DIALOG_POS);
}

int GameReadyOfflineFriendViewer::SetDepth(int depth) {
    // Help comes last in the chain because it opens over the rule dialog.
    return ChainDepth(depth, wall, viewerInfo, viewerLife, header, dialogRuleSelectLocal, dialogHelp);
}

void GameReadyOfflineFriendViewer::Show() {
    GameReadyBaseViewer::Show();
    FadeAll(1, FADE_TIME, wall, viewerInfo, viewerLife);
    dialogRuleSelectLocal->Show();
    header->Show();
}

void GameReadyOfflineFriendViewer::Hide() {
    if (viewEndFlg()) return;
    FadeAll(0, FADE_TIME, wall, viewerInfo, viewerLife);
    dialogRuleSelectLocal->Hide();
    header->Hide();
    // Lasts as long as the fades above, so viewEndFlg turns true when they are done. A second Hide
    // before then starts the wait over.
    EndViewAfter(FADE_TIME);
}

void GameReadyOfflineFriendViewer::OnClickStart() {
    dialogRuleSelectLocal->ruleSetData().Copy(GlobalData::instance().selectRuleSetData);
    controllerGame.onReady();
}

void GameReadyOfflineFriendViewer::ShowHelp(HelpIndex helpIndex) {
    dialogHelp->SetInfo(helpIndex);
    dialogHelp->Show();
}

}  // namespace luminar
