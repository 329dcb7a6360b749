#pragma once

#include "collection/list/CollectionListContainer.h"

namespace luminar {

/// The row of a daily picture: how many pieces the player has, or when he completed it.
class CollectionListCollectionContainer final
    : public View<CollectionListCollectionContainer, CollectionListContainer> {
public:
    void Init(Picture picture, Callback<int> action);
    void Refresh() override;

private:
    Ref<CommonNGUISprite> spArtUncomplete;
    Ref<CommonNGUINumberLabel> numlabelPieceNow;
    Ref<CommonNGUINumberLabel> numlabelPieceMax;
};

}  // namespace luminar
