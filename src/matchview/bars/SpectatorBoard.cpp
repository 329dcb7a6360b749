/*
 * Lines up spectators' icons on a sliding board. `Add` and `Remove` only fill queues, which
 * `ApplyQueues`, called from the bar's `Step`, works off in one go before it lines up, stacks and
 * shows what is left. `Release` and `Clear` skip the queues and act at once. The order of
 * `spectorList` is the order of the places.
 */
#include "matchview/bars/SpectatorBoard.h"

#include <algorithm>
#include <array>

#include "client/icons/GameUserIconObject.h"
#include "core/Constants.h"
#include "platform/widgets/Canvas.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr std::array SLOT_X{-89.f, -5.f, 79.f, 162.f, 244.f};
constexpr float ICON_SPECTOR_SCALE = 0.5f;
constexpr float ICON_MOVE_TIME = 0.3f;
constexpr float BOARD_SLIDE_TIME = 0.15f;

// One icon's size beyond the full canvas width, where arriving icons start.
Vec3 ICON_SPECTOR_IN_POS() {
    return {Canvas::Width() + Constants::USER_ICON_SIZE, 0, 0};
}

}  // namespace

void SpectatorBoard::Init(const Layout& newLayout, IconAction leftAction) {
    layout = newLayout;
    onRemoveIcoon = std::move(leftAction);
    spChallengerBg =
        CommonNGUISprite::Create(this, {.atlas = "Game", .name = "cahllenger_board", .pos = layout.closePos});
}

int SpectatorBoard::SetDepth(int depth) {
    return spChallengerBg->SetDepth(depth);
}

void SpectatorBoard::SetDepthIcons(int depth) {
    // Kept for `ApplyQueues`, which stacks again after each change.
    iconDepth = depth;
    ChainDepth(depth, spectorList);
}

void SpectatorBoard::SetHitEnable(bool enabled) {
    SetClickActionEnableOf(enabled, spectorList);
}

bool SpectatorBoard::Holds(GameUserIconObject& icon) const {
    const auto isIt = [&](const Ref<GameUserIconObject>& held) { return held == &icon; };
    return std::ranges::any_of(spectorList, isIt) || std::ranges::any_of(tmpSpectorList, isIt);
}

void SpectatorBoard::Add(GameUserIconObject& icon) {
    // Queued icons take up room too: with 3 on the board and 2 waiting, a sixth is ignored.
    // `LineUp` relies on this limit, as it walks `SLOT_X` without checking for its end.
    if (spectorList.size() + tmpSpectorList.size() < SLOT_X.size() && !Holds(icon)) tmpSpectorList.emplace_back(icon);
}

bool SpectatorBoard::Remove(GameUserIconObject& icon) {
    if (!Holds(icon)) return false;
    removeSpectorList.emplace_back(icon);
    return true;
}

void SpectatorBoard::Release(GameUserIconObject& icon) {
    std::erase(tmpSpectorList, &icon);
    // An icon that was only queued has not been placed yet, so there is no gap to close.
    if (std::erase(spectorList, &icon) == 0) return;
    // Its new owner places it, and a slide still running here would work against that.
    MyTween::Clear(icon);
    LineUp(0);
    // Tucked away when the last one has gone to play, rather than left out empty.
    Settle();
}

void SpectatorBoard::Clear() {
    spectorList.clear();
    tmpSpectorList.clear();
    removeSpectorList.clear();
    MyTween::Add(spChallengerBg, FADE_TIME).Move(layout.closePos);
}

void SpectatorBoard::ApplyQueues() {
    // An icon may have been destroyed by its owner.
    bool changed = std::erase(spectorList, nullptr) > 0;
    // Departures go first, so an icon that was added and removed since the last call never
    // appears.
    ForEachPart(
        [&](GameUserIconObject& icon) {
            std::erase(tmpSpectorList, &icon);
            // An icon queued for removal twice stops here the second time, so it leaves only once.
            if (std::erase(spectorList, &icon) == 0) return;
            // `exit` is added to the place where the icon is now, so each goes off from its own
            // slot.
            MyTween::Restart(icon, ICON_MOVE_TIME).Move(icon.position() + layout.exit).Then(Bind(this, [this, &icon] {
                onRemoveIcoon(icon);
            }));
            changed = true;
        },
        std::exchange(removeSpectorList, {}));
    ForEachPart(
        [&](GameUserIconObject& icon) {
            spectorList.emplace_back(icon);
            icon.node().SetParent(&node());
            icon.Scaled(ICON_SPECTOR_SCALE).At(ICON_SPECTOR_IN_POS());
            changed = true;
        },
        std::exchange(tmpSpectorList, {}));
    // Without this, the tweens would be restarted in each frame and the icons would hardly move.
    if (!changed) return;

    LineUp(ICON_MOVE_TIME);
    SetDepthIcons(iconDepth);
    Settle();
}

void SpectatorBoard::LineUp(float time) {
    auto slotX = SLOT_X.begin();
    // The place follows from the position in the list. With icons at -89, -5 and 79, the third
    // moves to -5 when the second leaves.
    ForEachPart([&](GameUserIconObject& icon) { MyTween::Restart(icon, time).Move({*slotX++, layout.slotY, 0}); },
                spectorList);
}

void SpectatorBoard::Settle() {
    MyTween::Add(spChallengerBg, BOARD_SLIDE_TIME).Move(spectorList.empty() ? layout.closePos : layout.openPos);
}

void SpectatorBoard::Seat() {
    if (spectorList.empty()) return;
    Settle();
    LineUp(0);
}

void SpectatorBoard::Tuck() {
    // A slide under way would otherwise carry the board out again.
    MyTween::Clear(spChallengerBg);
    spChallengerBg->SetPosition(layout.closePos);
}

}  // namespace luminar
