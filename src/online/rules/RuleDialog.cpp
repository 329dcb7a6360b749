/*
 * Builds the frame the rule dialogs share and keeps its rows by rule. InitFrame has to run first,
 * since the other methods use the buttons and rows it makes. A tap on an arrow travels from the
 * row through the callback bound in AddRow, which adds the rule to the new index. SetRuleData goes
 * the other way and reports nothing.
 */
#include "online/rules/RuleDialog.h"

#include "base/Numbers.h"
#include "online/data/RuleSetData.h"
#include "online/rules/SettingContainerArrow.h"

namespace luminar {
namespace {

constexpr int CONTAINER_HEIGHT = 80;
constexpr int DIALOG_TOP_MARGIN = 160;
constexpr int DIALOG_BOTTOM_MARGIN = 160;
constexpr int DIALOG_WIDTH = 680;
// The height grows by 80 with each rule. One rule gives 160 + 80 + 160 = 400, and the first row
// then stands at 200 - 190 = 10.
constexpr int DIALOG_HEIGHT = DIALOG_TOP_MARGIN + Constants::ALL_RULES.size() * CONTAINER_HEIGHT + DIALOG_BOTTOM_MARGIN;
constexpr int FIRST_ROW_Y = DIALOG_HEIGHT / 2 - 190;

constexpr SpriteParam SP_TITLE{.name = "window_subtitle_rule_setting", .pos = {0, 118, 0}};
constexpr Vec2 TITLE_DECO_POS{110, 83};
constexpr int LINE_WIDTH = 580;
constexpr float LINE_TOP_Y = 85;
constexpr float LINE_BOTTOM_Y = -55;

constexpr float BUTTON_CLOSE_POS_X = 190;
constexpr float BUTTON_INIT_POS_X = 190;
constexpr float BUTTON_BOTTOM_OFFSET_Y = 90;
constexpr int BUTTON_BOTTOM_BIG_WIDTH = 200;
constexpr int BUTTON_BOTTOM_SMALL_WIDTH = 170;

}  // namespace

void RuleDialog::InitFrame(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart,
                           Callback<Rule, int> onChange) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddSprite("title", SP_TITLE);
    AddDecoLines(LINE_WIDTH, LINE_TOP_Y, LINE_BOTTOM_Y);
    AddTitleDecos(TITLE_DECO_POS);

    buttonClose =
        AddBottomButton("close", TextIndex::BACK, SeType::CANCEL, -BUTTON_CLOSE_POS_X, BUTTON_BOTTOM_SMALL_WIDTH);
    SetCloseAction(std::move(onClose));
    buttonInit =
        AddBottomButton("init", TextIndex::INIT, SeType::SELECT_2, BUTTON_INIT_POS_X, BUTTON_BOTTOM_SMALL_WIDTH);
    buttonGameStart = AddBottomButton("gamestart", TextIndex::START, SeType::SELECT_1, 0, BUTTON_BOTTOM_BIG_WIDTH);
    // The test has to come before the next line, which moves the action away.
    SetGameStartButtonActive(static_cast<bool>(onGameStart));
    buttonGameStart->SetClickAction(std::move(onGameStart));

    // The help callback is copied into the binding, so it could serve further rows, while onChange
    // is moved and is spent here.
    AddRow(Rule::LIMIT_TIME, std::bind_front(onClickHelp, HelpIndex::RULE_TIME_LIMIT), std::move(onChange));
    SetDepth(0);
}

CommonNGUIButton& RuleDialog::AddBottomButton(std::string_view key, TextIndex text, SeType sound, float x, int width) {
    // Measured from the bottom edge: at a height of 400 the buttons stand at 90 - 200 = -110.
    CommonNGUIButton& button = AddButton(key, text, sound, {x, BUTTON_BOTTOM_OFFSET_Y - DIALOG_HEIGHT / 2, 0});
    button.SetSize(width, CommonNGUIButton::DEFAULT_HEIGHT);
    return button;
}

// An empty onChange is passed on as null, because a binding around it would count as set and the
// row would get arrows. The row is placed before it is added, so the count is that of the rows
// above: the first stands at FIRST_ROW_Y, the second 80 lower.
void RuleDialog::AddRow(Rule rule, Action onClickHelp, Callback<Rule, int> onChange) {
    SettingContainerArrow& row = SettingContainerArrow::CreateArrow(
        *this, {ToInt(rule), Constants::RULE_VIEW_NAME_JP(rule), Constants::RULE_VIEW_NAME_EN(rule)},
        onChange ? Callback<int>(std::bind_front(onChange, rule)) : nullptr, Constants::RULE_ARROW_LIST(rule), 0);
    row.SetY(FIRST_ROW_Y - Count(containers) * CONTAINER_HEIGHT);
    row.buttonHelp->SetClickAction(std::move(onClickHelp));
    containers.Add(rule, row);
}

void RuleDialog::SetRuleData(const RuleSetData& ruleSetData) {
    for (const auto& [rule, row] : containers) row->SetValue(ruleSetData.GetRuleValue(rule));
}

void RuleDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    // The rows' arrows are switched one by one, along with what the base class handles.
    for (const auto& [rule, row] : containers) row->SetHitEnable(enabled);
}

}  // namespace luminar
