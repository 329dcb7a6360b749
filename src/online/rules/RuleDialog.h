#pragma once

#include "core/Constants.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class RuleSetData;
class SettingContainerArrow;

/// What the rule dialogs share: a row for each rule, over a back, a start and a reset button.
class RuleDialog : public CommonNGUIDialog {
public:
    void SetRuleData(const RuleSetData& ruleSetData);
    void SetCloseAction(Action onClose) { buttonClose->SetClickAction(std::move(onClose)); }
    void SetGameStartButtonActive(bool activeFlg) { buttonGameStart->SetActive(activeFlg); }
    void SetClickActionEnableAll(bool enabled) override;

protected:
    /// Without `onGameStart` there is no start button, and without `onChange` the rules cannot be changed.
    void InitFrame(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart,
                   Callback<Rule, int> onChange = {});

    OrderedMap<Rule, Ref<SettingContainerArrow>> containers;
    Ref<CommonNGUIButton> buttonInit;

private:
    CommonNGUIButton& AddBottomButton(std::string_view key, TextIndex text, SeType sound, float x, int width);
    void AddRow(Rule rule, Action onClickHelp, Callback<Rule, int> onChange);

    Ref<CommonNGUIButton> buttonClose;
    Ref<CommonNGUIButton> buttonGameStart;
};

}  // namespace luminar
