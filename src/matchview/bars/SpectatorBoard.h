#pragma once

#include <vector>

#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;
class GameUserIconObject;

/// The shelf that slides out from behind a player bar while there are spectators, whose icons line up on it. Arrivals
/// and departures are queued, and applied together by `ApplyQueues`. It does not own the icons.
class SpectatorBoard final : public View<SpectatorBoard> {
public:
    using IconAction = Callback<GameUserIconObject&>;

    struct Layout {
        Vec3 closePos;
        Vec3 openPos;
        float slotY;
        /// The way that a leaving icon goes.
        Vec3 exit;
    };

    /// `leftAction` is given each icon that has finished leaving.
    void Init(const Layout& newLayout, IconAction leftAction);
    /// The board. The icons lie over all the rest of the bar, and have `SetDepthIcons`.
    int SetDepth(int depth) override;
    void SetDepthIcons(int depth);
    void SetHitEnable(bool enabled);

    /// One that is there already, or finds no room, is ignored.
    void Add(GameUserIconObject& icon);
    /// Whether the icon was there.
    bool Remove(GameUserIconObject& icon);
    /// These two let go at once, and leave the icons where they are.
    void Release(GameUserIconObject& icon);
    void Clear();
    void ApplyQueues();
    /// Those that are queued do not count.
    int count() const { return static_cast<int>(spectorList.size()); }

    /// Slides the board out if it has icons, and in if it has none.
    void Settle();
    /// When it has icons: slides the board out, and puts them on their places at once.
    void Seat();
    /// Puts it behind the bar at once.
    void Tuck();

private:
    using Icons = std::vector<Ref<GameUserIconObject>>;

    bool Holds(GameUserIconObject& icon) const;
    void LineUp(float time);

    Layout layout{};
    Ref<CommonNGUISprite> spChallengerBg;
    Icons spectorList;
    Icons tmpSpectorList;
    Icons removeSpectorList;
    IconAction onRemoveIcoon;
    int iconDepth = 0;
};

}  // namespace luminar
