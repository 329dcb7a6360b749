/*
 * Rebuilds the rows of the active tab from FriendDataManager, four users to a row. Init prepares
 * the tabs and an empty list; UpdateList fills it and runs again on each tap on a tab.
 */
#include "friends/list/FriendListViewer.h"

#include "friends/list/FriendListContainer.h"

namespace luminar {

namespace {

constexpr int TAB_WIDTH = 315;
constexpr int FRIEND_TAB = 0;
constexpr std::string_view TAB_TITLES[]{"tab_text_friend_jp", "tab_text_block_jp"};

}  // namespace

FriendDataManager::List FriendListViewer::FriendsAndRequests() {
    using enum FriendState;
    return FriendDataManager::instance().GetFriendList({OK, REQUEST, REQUESTED}, false);
}

void FriendListViewer::Init(int scrollPanelDepth, int listHeight, Callback<std::string> onClick) {
    // Height and handler are stored before the base class is initialised.
    height = listHeight;
    onClickIcon = std::move(onClick);
    BaseScrollViewer::Init(scrollPanelDepth);
    SetTabWidth(TAB_WIDTH);
    for (const std::string_view title : TAB_TITLES) AddTab(title, Bind(this, &FriendListViewer::OnClickTab));
    SetActiveTab(FRIEND_TAB);
    LayOutRows();
}

void FriendListViewer::UpdateList() {
    const auto users =
        indexActiveTab == FRIEND_TAB ? FriendsAndRequests() : FriendDataManager::instance().GetBlockList();
    ClearRows();
    // Takes up to four users off the front each time: ten users give rows of 4, 4 and 2, and an
    // empty list gives none. The span only points into `users`, which must outlive the loop.
    for (std::span rest(users); !rest.empty();) {
        const std::size_t count = std::min<std::size_t>(rest.size(), FriendListContainer::ICON_NUM);
        AddRow<FriendListContainer>(onClickIcon).SetUsers(rest.first(count));
        rest = rest.subspan(count);
    }
    LayOutRows();
}

void FriendListViewer::SetGridSize() {
    grid->cellSize = {width, FriendListContainer::SP_BG_HEIGHT};
}

void FriendListViewer::OnClickTab(int index) {
    SetActiveTab(index);
    UpdateList();
}

}  // namespace luminar
