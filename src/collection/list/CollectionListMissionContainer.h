#pragma once

#include "collection/list/CollectionListContainer.h"

namespace luminar {

/// The row of a picture that a mission unlocks, with the player's progress, or of one that is there from the start.
class CollectionListMissionContainer final : public View<CollectionListMissionContainer, CollectionListContainer> {
public:
    /// Without the atlas, the frame stays empty.
    void Init(std::shared_ptr<const Atlas> atlasThumbnile, Picture picture, Callback<int> action);
    void Refresh() override;

private:
    Ref<CommonNGUISprite> spProgress;
    Ref<CommonNGUISprite> spLock;
    Ref<CommonNGUISprite> spNew;
    Ref<CommonNGUINumberLabel> numlabelProgressNow;
    Ref<CommonNGUINumberLabel> numlabelProgressMax;
};

}  // namespace luminar
