/*
 * Shows one row for each given user whose profile the global data holds, handing every row the two
 * callbacks stored by Init, so Init has to run before SetUsers.
 */
#include "friends/request/RequestListViewer.h"

#include "core/GlobalData.h"
#include "friends/request/RequestListContainer.h"

namespace luminar {

namespace {

constexpr int ROW_DISTANCE = 134;

}  // namespace

void RequestListViewer::Init(int scrollPanelDepth, int listHeight, Callback<std::string> onRequest,
                             Callback<std::string> onBlock) {
    height = listHeight;
    onClickRequest = std::move(onRequest);
    onClickBlock = std::move(onBlock);
    BaseScrollViewer::Init(scrollPanelDepth);
}

void RequestListViewer::SetUsers(std::span<const std::string> userIds) {
    // Old rows go first, so a second call replaces the list instead of adding to it.
    ClearRows();
    for (const std::string& userId : userIds) {
        if (const auto profile = GlobalData::instance().GetUserInfo(userId))
            AddRow<RequestListContainer>(*profile, onClickRequest, onClickBlock);
    }
    LayOutRows();
}

void RequestListViewer::SetGridSize() {
    grid->cellSize = {width, ROW_DISTANCE};
}

}  // namespace luminar
