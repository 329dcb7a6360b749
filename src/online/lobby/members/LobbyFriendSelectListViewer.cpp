/*
 * Spreads the friends over rows of up to four and keeps the total of those selected. Init must
 * come before UpdateList, which rebuilds the rows and ends by reporting to the owner. Taps and
 * SelectAll also lead to OnChangeIconSelect, so selectNum is up to date whenever the owner's
 * action runs.
 */
#include "online/lobby/members/LobbyFriendSelectListViewer.h"

#include "base/Numbers.h"
#include "friends/data/FriendDataManager.h"
#include "online/lobby/members/LobbyFriendSelectListContainer.h"

namespace luminar {
namespace {

using Row = LobbyFriendSelectListContainer;

constexpr LabelParam LABEL_MSG_PARAM{.width = 560, .color = Constants::COLOR_COMMON_DIALOG_TEXT};

}  // namespace

void LobbyFriendSelectListViewer::Init(int scrollPanelDepth, int listHeight, Action onChange) {
    height = listHeight;
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    labelMsg->SetParam(LABEL_MSG_PARAM);
    onChangeIconSelect = std::move(onChange);
}

void LobbyFriendSelectListViewer::UpdateList() {
    const FriendDataManager::List friends = FriendDataManager::instance().GetFriendList({FriendState::OK}, false);
    listed = Count(friends);

    ClearRows();
    // Ten friends give rows of 4, 4 and 2; the minimum keeps the last subspan from reaching past
    // the end of the list.
    for (int first = 0; first < listed; first += Row::ICON_NUM) {
        AddRow<Row>(std::span(friends).subspan(first, std::min(Row::ICON_NUM, listed - first)),
                    Bind(this, &LobbyFriendSelectListViewer::OnChangeIconSelect));
    }
    labelMsg->SetText(friends.empty() ? "選択できる友達がいません" : "");
    LayOutRows();
    OnChangeIconSelect();
}

void LobbyFriendSelectListViewer::OnChangeIconSelect() {
    // Counted afresh each time rather than adjusted by one, so the same path serves a tap,
    // SelectAll and a rebuilt list.
    selectedCount = 0;
    for (const Ref<Row>& row : Rows<Row>()) selectedCount += row->GetSelectNum();
    onChangeIconSelect();
}

std::vector<std::string> LobbyFriendSelectListViewer::GetSelectUserIds() const {
    std::vector<std::string> userIds;
    // Each row returns a new vector, so its strings can be moved out without changing the row.
    for (const Ref<Row>& row : Rows<Row>()) std::ranges::move(row->GetSelectUserIds(), std::back_inserter(userIds));
    return userIds;
}

void LobbyFriendSelectListViewer::SelectAll(bool selected) {
    for (const Ref<Row>& row : Rows<Row>()) row->SelectAll(selected);
    OnChangeIconSelect();
}

void LobbyFriendSelectListViewer::SetAlpha(float alpha) {
    SetAlphaAll(alpha, labelMsg, Rows<Row>());
}

void LobbyFriendSelectListViewer::Fade(float alpha, float time) {
    FadeAll(alpha, time, labelMsg, Rows<Row>());
    // For the scrollbar, any alpha above 0 counts as fading in.
    alpha > 0 ? scrollbar->Show(time) : scrollbar->Hide(time);
}

}  // namespace luminar
