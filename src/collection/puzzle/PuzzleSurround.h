#pragma once

#include <vector>

#include "ui/widgets/CommonNGUIArrowObject.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {

/// What lies over the doors: the header with the picture's name, the count of its pieces and the paging arrows, the
/// footer, and the brick beyond both on a very tall screen.
class PuzzleSurround final : public View<PuzzleSurround> {
public:
    void Init(Callback<ArrowType> onArrow);
    int SetDepth(int depth) override;

    void SetTitle(std::string_view title) { labelTitle->SetText(title); }
    void SetPieceCount(int count) { numlabelPieceNum->SetValue(count); }
    void SetViewArrow(bool viewFlg) { SetActiveAll(viewFlg, arrowLeft, arrowRight); }
    void SetHitEnable(bool enabled);

private:
    void AddBrick(NodeOf parent, Pivot pivot, float y, int height);

    Ref<CommonNGUISprite> spHeader;
    Ref<CommonNGUISprite> spFooter;
    Ref<CommonNGUISprite> spPieceIcon;
    std::vector<Ref<CommonNGUISprite>> spExtras;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUINumberLabel> numlabelPieceNum;
    Ref<CommonNGUINumberLabel> numlabelPieceMax;
};

}  // namespace luminar
