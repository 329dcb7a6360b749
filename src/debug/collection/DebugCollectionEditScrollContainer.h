#pragma once

#include "collection/data/CollectionDataMaster.h"
#include "ui/lists/BaseScrollContainer.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

/// A daily picture in the collection editor, with a field for the number of its pieces.
class DebugCollectionEditScrollContainer final : public View<DebugCollectionEditScrollContainer, BaseScrollContainer> {
public:
    int width() const override { return 520; }
    int height() const override { return 80; }

    void Init(const CollectionDataMaster::Data& row);
    /// Takes the count from the record again.
    void Refresh() override;
    void SetHitEnable(bool enabled) override;

    int collectionId = 0;
    /// The pieces owned when the row was filled, and the count typed since.
    int beforPartNo = 0;
    int newPartNo = 0;

private:
    void OnInputFinish(const std::string& text);
    void ShowCount();

    Ref<CommonNGUILabel> labelResult;
    Ref<InputObject> inputValue;
};

}  // namespace luminar
