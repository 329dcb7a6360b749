#pragma once

#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

/// The sheet of statistics on the record screen.
class UserRecordListViewer final : public View<UserRecordListViewer, BaseScrollViewer> {
public:
    static constexpr int DEFAULT_HEIGHT = 570;

    void Init(int scrollPanelDepth, int listHeight);
    void SetData(const std::string& userId);

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
};

}  // namespace luminar
