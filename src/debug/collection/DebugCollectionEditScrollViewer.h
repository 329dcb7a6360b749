#pragma once

#include <vector>

#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

/// The collection editor's list: a row for every daily picture of the master.
class DebugCollectionEditScrollViewer final : public View<DebugCollectionEditScrollViewer, BaseScrollOnlyViewer> {
public:
    /// A picture whose number of pieces is to change.
    struct EditCollectionData {
        int collectionId = 0;
        /// The player had none of its pieces, or is to have none.
        bool newFlag = false;
        bool deleteFlag = false;
        int beforPieceNo = 0;
        int newPieceNo = 0;

        bool operator==(const EditCollectionData&) const = default;
    };

    void Init(int scrollPanelDepth);
    void SetAlpha(float alpha) { panelScroll->alpha = alpha; }
    void Fade(float alpha, float time);
    std::vector<EditCollectionData> GetEditCollectionDataList() const;

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
};

}  // namespace luminar
