#pragma once

#include <span>

#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

/// The opponents whom the player has just met.
class RequestListViewer final : public View<RequestListViewer, BaseScrollViewer> {
public:
    static constexpr int DEFAULT_HEIGHT = 450;

    /// Both actions are given a user's id.
    void Init(int scrollPanelDepth, int listHeight, Callback<std::string> onRequest, Callback<std::string> onBlock);
    /// One whose profile is not cached gets no row.
    void SetUsers(std::span<const std::string> userIds);

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }

    Callback<std::string> onClickRequest;
    Callback<std::string> onClickBlock;
};

}  // namespace luminar
