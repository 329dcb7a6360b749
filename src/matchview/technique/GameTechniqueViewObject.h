#pragma once

#include <string>

#include "engine/TechniqueType.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUILabel;
class CommonNGUISprite;

/// A banner with the name of a move. It slides in from the edge of the screen, and a tap asks for its explanation.
class GameTechniqueViewObject final : public View<GameTechniqueViewObject> {
public:
    /// TOP_LOCAL_FRIEND is read from the far side of the device.
    enum class PosType { BOTTOM, TOP_NORMAL, TOP_LOCAL_FRIEND };
    /// Receives the name, the explanation and the banner's place.
    using ClickAction = Callback<const std::string&, const std::string&, PosType>;

    /// The depths to keep free for one banner.
    static constexpr int USE_DEPTH = 3;

    void Init(ClickAction action, PosType type);
    int SetDepth(int depth) override;
    void SetTechniqueData(std::string_view name, std::string_view info);
    void SetHitEnable(bool enabled);

    /// Slides in to a row, and then takes taps. Row 0 is the newest banner's; the others lie towards the screen's edge.
    void Show(int row = 0);
    void Move(int row);
    /// As `Move`, but it first lets the banner that held the row leave.
    void MoveReverse(int row);
    /// Slides out, and is destroyed.
    void Hide();

    TechniqueType showTechniqueType = TechniqueType::NONE;

private:
    Vec3 RowPos(int row) const;
    Vec3 WayOut() const;
    void SlideTo(int row, float delay);
    void StopSliding();
    void OnDialogClick();

    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUILabel> labelTitle;
    std::string techniqueInfo;
    PosType posType = PosType::BOTTOM;
    ClickAction onClickAction;
};

}  // namespace luminar
