/*
 * Builds the option screen and decides when it takes touches. Open creates the content and
 * dialogs, uncovers the screen and enters WAIT. A dialog is opened by first leaving WAIT, which
 * locks the list and the back button, and closing it through HideDialog or ShowCommonMessageDialog
 * unlocks them. Help opened from the rules is the exception, since the rules are still up beneath
 * it.
 */
#include "title/options/OptionController.h"

#include "client/TransitionController.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "online/rules/RuleSelectOnlineDialog.h"
#include "title/options/OptionInfoViewer.h"
#include "title/options/OptionListViewer.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/dialogs/HelpInfoDialog.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr float INFO_Y = 250;
constexpr float LIST_Y = -120;
constexpr Vec3 DIALOG_POS{0, -80, 0};
/// Help also opens over the rules.
constexpr int HELP_DEPTH = 200;

}  // namespace

Routine OptionController::Open() {
    CreateBrickBackground();
    CreateHeader(Header::CaptionType::OPTION);
    CreateContent();
    CreateDialogs();
    // ChangeState uses the list and the back button, so it cannot be called before CreateContent
    // has made them. INIT keeps both locked while the screen is uncovered.
    ChangeState(State::INIT);
    SoundManager::instance().PlayBgm(BgmType::ALL);
    co_await Uncover();
    ChangeState(State::WAIT);
}

void OptionController::CreateContent() {
    // A taller screen gives all its extra height to the list.
    const int extraHeight = ReversiUtil::GetAdjustHeightDiff(true, false);
    const float centre = UIMyAnchor::GetAnchorCentorGap(true);
    // The panel moves up by half of the extra height and the list grows by the whole of it. With
    // 100 extra, that is 50 up and 100 taller, with the list's own position unchanged.
    OptionInfoViewer::Create(panelCenter).At({0, centre + INFO_Y + extraHeight / 2, 0}).SetDepth(3);
    viewerList = OptionListViewer::Create(panelCenter, *this, panelCenter->depth + 1,
                                          OptionListViewer::DEFAULT_HEIGHT + extraHeight)
                     .At({0, centre + LIST_Y, 0});
    buttonBack = CreateBackButton(Bind(this, &OptionController::ChangeState, State::TO_TITLE));
}

void OptionController::CreateDialogs() {
    CreateDimmer();
    CreateMessageDialog(DIALOG_POS);
    // Closing the rules goes through HideDialog, so the list is unlocked once the dialog has gone.
    const Action closeRules = Bind(this, [this] { Run(HideDialog(dialogRuleSelect)); });
    const Callback<HelpIndex> explainRule = Bind(this, &OptionController::ShowHelpDialogFromRuleSelect);
    dialogRuleSelect = RuleSelectOnlineDialog::CreateHidden(panelDialog, closeRules, explainRule).AtDepth(DIALOG_DEPTH);
    dialogRuleSelect->SetPos(DIALOG_POS);
    dialogHelpInfo = HelpInfoDialog::CreateHidden(panelDialog).AtDepth(HELP_DEPTH);
    dialogHelpInfo->SetPos(DIALOG_POS);
}

void OptionController::ChangeState(State nextState) {
    // The lock is worked out from the new state alone, so any state added later is locked unless
    // it is WAIT.
    viewerList->SetHitEnabled(nextState == State::WAIT);
    buttonBack->SetClickActionEnable(nextState == State::WAIT);
    if (nextState == State::TO_TITLE) Run(TransitionController::LeaveTo(Constants::SCENE_NAME_TITLE));
}

Routine OptionController::ShowCommonMessageDialog(std::string message, int width, int height) {
    ChangeState(State::SHOW_COMMON_MSG);
    co_await ShowMessage(std::move(message), width, height);
    ChangeState(State::WAIT);
}

void OptionController::ShowRuleSelectDialog() {
    ChangeState(State::SHOW_RULE_SELECT);
    Run(OpenDialog(dialogRuleSelect));
}

void OptionController::ShowHelpDialog(HelpIndex helpIndex) {
    ChangeState(State::SHOW_HELP);
    dialogHelpInfo->SetInfo(helpIndex);
    // The close action is set at every opening, because help opened from the rules leaves a
    // different one behind.
    dialogHelpInfo->SetCloseAction(Bind(this, &OptionController::HideDialog, dialogHelpInfo));
    Run(OpenDialog(dialogHelpInfo));
}

void OptionController::ShowHelpDialogFromRuleSelect(HelpIndex helpIndex) {
    ShowHelpDialog(helpIndex);
    // This replaces the action ShowHelpDialog has just set. Going through HideDialog would return
    // to WAIT and unlock the list while the rules are still open; here the state stays SHOW_HELP
    // until the rules are closed.
    dialogHelpInfo->SetCloseAction(Bind(this, [this] { dialogHelpInfo->Hide(); }));
}

Routine OptionController::HideDialog(Ref<CommonNGUIDialog> dialog) {
    // WAIT comes after the closing has finished, so the list takes no touches while the dialog is
    // still going away.
    co_await CloseDialog(dialog);
    ChangeState(State::WAIT);
}

}  // namespace luminar
