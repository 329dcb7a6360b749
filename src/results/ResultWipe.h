#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// What darkens the board behind a result: two black bands that slide in along the diagonal, and a gradation.
class ResultWipe final : public View<ResultWipe> {
public:
    void Init();
    int SetDepth(int depth) override;
    void SetStartView();
    /// With `quickFlg` the bands fade where they lie.
    Routine ShowFade(bool quickFlg);
    void HideFade(bool quickFlg);

private:
    Ref<CommonNGUISprite> spFadeBlackLeftDown;
    Ref<CommonNGUISprite> spFadeBlackRightUp;
    Ref<CommonNGUISprite> spFadeGradation;
};

}  // namespace luminar
