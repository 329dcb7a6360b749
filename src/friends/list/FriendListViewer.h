#pragma once

#include "friends/data/FriendDataManager.h"
#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

/// The friend table as a list of icons under two tabs: friends and requests, and the users whom the player blocks.
class FriendListViewer final : public View<FriendListViewer, BaseScrollViewer> {
public:
    static constexpr int DEFAULT_HEIGHT = 530;

    /// Those of the first tab.
    static FriendDataManager::List FriendsAndRequests();

    /// Empty until `UpdateList`. `onClick` is given a user's id.
    void Init(int scrollPanelDepth, int listHeight, Callback<std::string> onClick);
    void UpdateList();

private:
    void SetGridSize() override;
    void OnClickTab(int index);

    Callback<std::string> onClickIcon;
};

}  // namespace luminar
