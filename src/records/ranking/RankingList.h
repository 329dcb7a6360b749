#pragma once

#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

/// The framed list of either ranking page, with its two tabs.
class RankingList : public BaseScrollViewer {
public:
    /// It is told the tab's index.
    Callback<int> onClickTab;

protected:
    void InitList(int scrollPanelDepth, int listHeight, int widthOfTabs,
                  std::initializer_list<std::string_view> tabNames);

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
    void OnClickTab(int index);
};

}  // namespace luminar
