#pragma once

#include "collection/dialogs/CollectionSetBgConfirmBaseDialog.h"

namespace luminar {

class CollectionArt;
class PictureFrame;

/// The same question for a picture of the list, with a framed preview of it.
class CollectionSetBgConfirmListDialog final
    : public View<CollectionSetBgConfirmListDialog, CollectionSetBgConfirmBaseDialog> {
public:
    void Init();
    void SetBgId(int setBgId);

private:
    void ShowPreviewOrLoadText();

    Ref<CollectionArt> texArt;
    Ref<PictureFrame> frame;
    Ref<CommonNGUILabel> labelLoadText;
};

}  // namespace luminar
