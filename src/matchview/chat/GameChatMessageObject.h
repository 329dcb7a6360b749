#pragma once

#include <string_view>

#include "ui/view/View.h"

namespace luminar {

class CommonNGUILabel;
class CommonNGUISprite;

/// The speech bubble that drifts out of a sender's icon and destroys itself. Make it a child of the icon.
class GameChatMessageObject final : public View<GameChatMessageObject> {
public:
    /// With `flgBottom` it grows to the right and rises; without, it grows to the left and sinks.
    void Init(std::string_view message, Vec3 basePos, bool flgBottom);
    int SetDepth(int depth) override;
    void StartAnime() { Run(Animate()); }

private:
    Routine Animate();
    void LateStep() override;

    Ref<Node> objBody;
    Ref<CommonNGUISprite> spFukidashi1;
    Ref<CommonNGUISprite> spFukidashi2;
    Ref<CommonNGUILabel> labelMessage;
    Vec3 vecMove{0, 0, 0};
};

}  // namespace luminar
