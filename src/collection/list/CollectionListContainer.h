#pragma once

#include <memory>

#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

class CollectionData;

/// What the rows of the collection share: a title, a framed picture and a text field. `Refresh` redraws a row from its
/// picture.
class CollectionListContainer : public BaseScrollContainer {
public:
    using Picture = std::shared_ptr<const CollectionData>;

    int height() const override { return 140; }
    void Refresh() override;

protected:
    static constexpr Vec3 SP_ART_POS{-214, 2, 0};
    static constexpr int ART_SIZE = 104;
    static constexpr Vec3 SP_MARK_POS{281, 70, 0};

    /// A row's own `Init` calls this, adds what lies within the frame, and calls `AddFrame`. A tap tells `action` the
    /// picture's id.
    void Init(Picture picture, Callback<int> action, const SpriteParam& infoBg, const LabelParam& info);
    void AddFrame();

    Picture collectionData;
    Ref<CommonNGUISprite> spComplete;
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUILabel> labelInfo;
    /// Whether a tap counts.
    bool clickFlag = true;

private:
    void OnClickBg();

    Ref<CommonNGUISprite> spUse;
    Callback<int> onAction;
};

}  // namespace luminar
