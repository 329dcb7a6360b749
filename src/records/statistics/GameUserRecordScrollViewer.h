#pragma once

#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

/// The sheet of online statistics in a record dialog.
class GameUserRecordScrollViewer final : public View<GameUserRecordScrollViewer, BaseScrollOnlyViewer> {
public:
    void Init(int scrollPanelDepth, int listHeight);
    void SetData(const std::string& userId);

    void SetAlpha(float alpha);
    void Fade(float alpha, float time);

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
};

}  // namespace luminar
