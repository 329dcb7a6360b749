#pragma once

#include "core/Enums.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class HelpInfoDialog;
class OptionListViewer;
class RuleSelectOnlineDialog;

/// The option screen: a list of settings, with help for each, and the rules of the player's online games.
class OptionController final : public ScreenController {
public:
    /// The list and the back button take touches in WAIT only.
    enum class State { INIT, WAIT, SHOW_COMMON_MSG, SHOW_RULE_SELECT, SHOW_HELP, SHOW_DEBUG_COLLECTION_EDIT, TO_TITLE };

    static Component& BuildScene() { return CreateScene<OptionController>(); }

    void ChangeState(State nextState);

    /// Each ends in WAIT when the player has closed its dialog.
    Routine ShowCommonMessageDialog(std::string message, int width, int height);
    void ShowRuleSelectDialog();
    void ShowHelpDialog(HelpIndex helpIndex);

private:
    void Start() override { Run(Open()); }
    Routine Open();
    void CreateContent();
    void CreateDialogs();

    void ShowHelpDialogFromRuleSelect(HelpIndex helpIndex);
    Routine HideDialog(Ref<CommonNGUIDialog> dialog);

    Ref<OptionListViewer> viewerList;
    Ref<CommonNGUIButtonBottom> buttonBack;
    Ref<RuleSelectOnlineDialog> dialogRuleSelect;
    Ref<HelpInfoDialog> dialogHelpInfo;
};

}  // namespace luminar
