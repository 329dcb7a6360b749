#pragma once

#include "core/StampType.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;

/// A pushed stamp, which pops out of its sender's icon, stays a moment and destroys itself. Make it a child of the
/// icon; a scale given to it is the one it pops up to.
class GameStampViewObject final : public View<GameStampViewObject> {
public:
    /// Who is looking, then who pushed. For a spectator, MY is the player on the bottom bar.
    enum class ViewType { PLAYER_MY, PLAYER_ENEMY, PLAYER_SPECTOR, SPECTOR_MY, SPECTOR_ENEMY, SPECTOR_SPECTOR };

    void Init(Vec3 basePos, StampType stampType, ViewType newViewType);
    int SetDepth(int depth) override;
    void StartAnime() { Run(Animate()); }

private:
    Routine Animate();

    Ref<Node> objPop;
    Ref<CommonNGUISprite> iconSp;
    ViewType viewType = ViewType::PLAYER_MY;
};

}  // namespace luminar
