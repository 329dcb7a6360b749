#pragma once

#include <array>
#include <optional>

#include "title/menu/TitleMenuTypes.h"
#include "ui/tween/Easings.h"
#include "ui/view/NodeOf.h"

namespace luminar {

class Animator;
class CommonNGUIArrowObject;
class CommonNGUIButtonCircle;
class TitleSelectBoardObject;
class TitleSelectBoardProfileObject;

/// The title's menu: a ring of boards around its node, of which the one in front stands open. Two arrows, a swipe or a
/// tap on another board's plaque turn it, and it remembers its position in the player's record. One of its places has
/// no board; with that in front, nothing is open and the ring can only be turned.
class TitleSelectObject final : public Component {
public:
    using BoardType = luminar::BoardType;

    static constexpr int BOARD_MAX = 6;

    explicit TitleSelectObject(Animator& curtain);

    /// `onOpenFinish` hears of every board that has swung open.
    void Init(NodeOf panelCentor, BoardEntryAction onEntry, Action onTitleBack, Callback<BoardType> onOpenFinish);
    /// Puts the boards in their places at once. A position that the ring does not have means the first one.
    void SetRotIndex(int index);
    /// None while the empty place is in front.
    std::optional<BoardType> GetViewIndex() const;

    void SetHitEnable(bool enabled);
    void RefreshContainer();
    TitleSelectBoardProfileObject& profileCard() const;

    /// Opening ends by switching touches on; closing begins by switching them off.
    Routine OpenBoard();
    Routine CloseBoard();
    /// The arrows and the back button come and go with the curtain.
    Routine OpenCurtain();
    void CloseCurtain();
    /// These two show the open state at once, and leave touches as they are: arriving, the ring takes none until the
    /// cover over the screen has lifted, when its owner switches them on.
    void IdleOpenBoard();
    void IdleCurtain();

private:
    void CreateControls(NodeOf panelCentor, Action onTitleBack);
    void ShowControls();
    TitleSelectBoardObject* FrontBoard() const;
    int SlotOf(int place) const { return (place + rotIndex) % BOARD_MAX; }

    /// Turning right brings the board on the left to the front.
    Routine Move(bool rightFlg, int num);
    void MoveBezier(TitleSelectBoardObject& board, int index, int targetIndex, Easing easing);

    void OnClickTitle(BoardType type, Vec3 point);
    void OnClickContainer(BoardType type, int entry);
    void OnCenterDown();
    void OnCenterUp();
    bool IsSwiping() const;

    Ref<Animator> animatorCurtain;
    std::array<Ref<CommonNGUIArrowObject>, 2> arrows;
    Ref<CommonNGUIButtonCircle> buttonTitleBack;
    /// By `BoardType`.
    std::array<Ref<TitleSelectBoardObject>, BOARD_MAX> boards;
    int rotIndex = 0;
    /// Of the latest press on a board's face, in pixels.
    std::optional<float> boardDownX;
    BoardEntryAction onClickContainer;
    Callback<BoardType> actionOpenFinish;
};

}  // namespace luminar
