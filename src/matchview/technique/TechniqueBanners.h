#pragma once

#include <deque>

#include "engine/BookType.h"
#include "matchview/technique/GameTechniqueViewObject.h"

namespace luminar {

class GameTechniqueInfoDialog;

/// The two stacks of banners that name the latest moves, one beside each player's bar, and the explaining of a banner
/// that is tapped.
class TechniqueBanners final : public Object {
public:
    using PosType = GameTechniqueViewObject::PosType;

    /// What a move is called; the opening counts only for JOUSEKI.
    struct Name {
        TechniqueType technique = TechniqueType::NONE;
        BookType book = BookType::NONE;
    };

    static constexpr int TECHNIQUE_VIEW_BOTTOM_NUM = 3;
    static constexpr int TECHNIQUE_VIEW_TOP_NORMAL_NUM = 2;
    static constexpr int TECHNIQUE_VIEW_TOP_LOCAL_FRIEND_NUM = 3;

    /// The depths to keep free for a stack.
    static constexpr int UseTechnicDepthBottom() {
        return TECHNIQUE_VIEW_BOTTOM_NUM * GameTechniqueViewObject::USE_DEPTH;
    }
    static constexpr int UseTechnicDepthTop() {
        return TECHNIQUE_VIEW_TOP_LOCAL_FRIEND_NUM * GameTechniqueViewObject::USE_DEPTH;
    }
    /// How many banners stay.
    static int Limit(PosType posType);

    /// A tapped banner is explained in `dialog`; one of the top stack in `dialogEnemy`, if there is one.
    void SetData(int baseDepthBottom, int baseDepthTop, Ref<GameTechniqueInfoDialog> dialog,
                 Ref<GameTechniqueInfoDialog> dialogEnemy = nullptr);

    /// Adds a banner, and drops the oldest of a full stack. A move without a name changes nothing.
    void Show(NodeOf parent, PosType posType, Name name);
    /// Takes back the newest banner if it is that of `undone`; `pushedOut` then returns to a stack that was full.
    void ShowReverse(NodeOf parent, PosType posType, TechniqueType undone, Name pushedOut);
    /// Drops every banner and closes the explanations.
    void Hide();
    void HideInfo();

    /// BOTTOM stands for both stacks.
    void SetHitEnable(bool enabled, PosType posType = PosType::BOTTOM);

private:
    struct Stack {
        /// The oldest first.
        std::deque<Ref<GameTechniqueViewObject>> banners;
        int baseDepth = 0;
        Ref<GameTechniqueInfoDialog> dialog;

        void UpdateDepths() const;
    };

    Stack& StackAt(PosType posType) { return posType == PosType::BOTTOM ? bottom : top; }
    GameTechniqueViewObject& CreateBanner(NodeOf parent, PosType posType, Name name);
    void Explain(const std::string& title, const std::string& info, PosType posType);
    void CloseInfo(PosType posType);

    Stack bottom;
    Stack top;
};

}  // namespace luminar
