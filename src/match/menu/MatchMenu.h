#pragma once

#include <string_view>

#include "match/MatchPart.h"

namespace luminar {

class ConfirmDialog;
class GameMenuDialog;
class GameSelectBoardDialog;
class HelpConfirmDialog;
class HelpInfoDialog;
class InquialyConfirmDialog;
class MatchDialogs;
class QuitDialogs;

/// The menu of a match: the entries that the mode has, the settings among them, and the dialogs that lead back to it.
class MatchMenu final : public MatchPart {
public:
    MatchMenu(MatchHost& host, MatchDialogs& dialogs, QuitDialogs& quitting)
        : MatchPart(host), dialogs(dialogs), quitting(quitting) {}

    void CreateViews();

    /// Without `fadeOn` and `fadeOff` the dimmer is left to the dialog that comes before, or after.
    void ShowMenuDialog(bool fadeOn);
    void HideMenuDialog(bool fadeOff);

    /// Moves the "stamp" entry's switch, and does nothing else.
    void ShowStampSwitch(bool on);

    /// For the developers' entries. The menu makes way before a button's action.
    void AddButton(std::string_view key, std::string_view title, std::string_view subTitle, HelpIndex help,
                   Action action);
    void AddSwitch(std::string_view key, std::string_view title, std::string_view subTitle, HelpIndex help, bool on,
                   Callback<bool> action);
    /// Called after the last `Add…`.
    void LayOut();
    void SetGray(std::string_view key, bool gray);
    /// Runs whenever the menu is about to appear.
    Action onShow;

private:
    void Step() override;

    void AddOfflineEntries();
    void AddOnlineEntries();
    void AddSettings();
    Callback<HelpIndex> HelpAction(HelpIndex help);
    int RuleLimitIndex() const;
    bool SwapLeaveAndGiveUp();
    bool GetViewVelmoraAd() const;

    void CreateDialogs();
    void ReturnAfter(ConfirmDialog& dialog, Action onYes);
    Routine ShowHelpDialog(HelpIndex index);
    Routine HideHelpDialog();
    void OnBoardChosen(int collectionId);
    void ShowSelectBoardDialog();
    void HideSelectBoardDialog();
    void ShowHelpConfirmDialog();
    void ShowInquialyConfirmDialog();

    MatchDialogs& dialogs;
    QuitDialogs& quitting;
    Ref<GameMenuDialog> dialogMenu;
    Ref<GameSelectBoardDialog> dialogSelectBoard;
    Ref<HelpInfoDialog> dialogHelp;
    Ref<HelpConfirmDialog> dialogHelpConfirm;
    Ref<InquialyConfirmDialog> dialogInquialy;
    bool menuShown = false;
};

}  // namespace luminar
