/*
 * Lets the player pick the friends who may enter his room. The list holds the selection, and
 * reports a change through OnChangeIconSelect, which copies the numbers to the counter and updates
 * the decision button. That button works only while somebody is selected.
 */
#include "online/lobby/members/LobbyFriendSelectDialog.h"

#include "base/Numbers.h"
#include "core/Constants.h"
#include "online/lobby/members/LobbyFriendSelectListViewer.h"

namespace luminar {
namespace {

using List = LobbyFriendSelectListViewer;

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 800;
constexpr LabelParam LABEL_MSG_PARAM{.text = "参加を許可する友達を選んでください", .pos = {0, 300, 0}};

constexpr float SMALL_SCALE = 0.8f;
constexpr int SMALL_BUTTON_WIDTH = 160;
constexpr Vec3 BUTTON_ALL_SELECT_POS{-165, 230, 0};
constexpr Vec3 BUTTON_ALL_RELEASE_POS{-30, 230, 0};
// Both numbers are anchored at this point, one ending and the other starting there. So 3 of 20
// reads "3/20", and the slash stays put however many digits there are.
constexpr Vec3 COUNTER_POS{170, 230, 0};
constexpr NumberParam NUMLABEL_SELECT_NUM{
    .pivot = Pivot::RIGHT, .pos = COUNTER_POS, .scale = SMALL_SCALE, .color = Constants::COLOR_COMMON_DIALOG_TEXT};
constexpr NumberParam NUMLABEL_SELECT_MAX{.pivot = Pivot::LEFT,
                                          .pos = COUNTER_POS,
                                          .unit = NumberUnit::SLASH,
                                          .scale = SMALL_SCALE,
                                          .color = Constants::COLOR_COMMON_DIALOG_TEXT};

constexpr int LIST_HEIGHT = 530;
constexpr Vec3 LIST_POS{0, -20, 0};
constexpr Vec3 BUTTON_DECISION_POS{-130, -290, 0};
constexpr Vec3 BUTTON_CANCEL_POS{130, -290, 0};

}  // namespace

void LobbyFriendSelectDialog::Init(int scrollPanelDepth, Action onDecision, Action onCancel) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    const Action onChange = Bind(this, &LobbyFriendSelectDialog::OnChangeIconSelect);
    viewerList = AddView(List::Create(this, scrollPanelDepth, LIST_HEIGHT, onChange).At(LIST_POS).Scaled(SMALL_SCALE));

    // These buttons act directly on the list, so it has to be created before them.
    AddSmallButton("select", TextIndex::ALL_SELECT, BUTTON_ALL_SELECT_POS, Bind(viewerList.get(), &List::SetAllSelect));
    AddSmallButton("release", TextIndex::ALL_CANCEL, BUTTON_ALL_RELEASE_POS,
                   Bind(viewerList.get(), &List::SetAllRelease));
    buttonDecision = AddButton("decision", TextIndex::DECIDE, BUTTON_DECISION_POS, std::move(onDecision));
    AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, BUTTON_CANCEL_POS, std::move(onCancel));
    numlabelSelectNum = AddNumlabel("num", NUMLABEL_SELECT_NUM);
    numlabelSelectMax = AddNumlabel("max", NUMLABEL_SELECT_MAX);

    // The change callback uses both numbers and the decision button, so the list is filled only
    // after they exist.
    UpdateList();
    SetDepth(0);
}

void LobbyFriendSelectDialog::AddSmallButton(std::string_view key, TextIndex text, Vec3 pos, Action onClick) {
    CommonNGUIButton& button = AddButton(key, text, pos, std::move(onClick)).Scaled(SMALL_SCALE);
    // Scaled by 0.8 the width comes to 128, which fits the 135 between the two buttons.
    button.SetSize(SMALL_BUTTON_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
    button.SetContinuClick(true);
}

void LobbyFriendSelectDialog::UpdateList() {
    viewerList->UpdateList();
}

std::vector<std::string> LobbyFriendSelectDialog::GetSelectUserIds() const {
    return viewerList->GetSelectUserIds();
}

// The base class switches all buttons alike, so after enabling, the decision button is set again
// from the selection. When disabling, that step is left out, as it could turn the button back on.
void LobbyFriendSelectDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    viewerList->SetHitEnabled(enabled);
    if (enabled) UpdateDecisionButton();
}

void LobbyFriendSelectDialog::OnChangeIconSelect() {
    numlabelSelectNum->SetValue(viewerList->selectNum());
    numlabelSelectMax->SetValue(viewerList->selectMax());
    UpdateDecisionButton();
}

void LobbyFriendSelectDialog::UpdateDecisionButton() {
    const bool anySelected = viewerList->selectNum() != 0;
    // The grey look and the tap are separate settings and must change together.
    buttonDecision->SetGray(!anySelected);
    buttonDecision->SetClickActionEnable(anySelected);
}

}  // namespace luminar
