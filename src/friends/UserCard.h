#pragma once

#include "client/icons/GameUserIconObject.h"
#include "friends/UserSummary.h"
#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {

/// A user's icon beside his name and his friend code, as it stands in a dialog.
class UserCard final : public View<UserCard> {
public:
    /// Each dialog sets the texts on their fields a little differently. By default they start at the left end of plain
    /// fields.
    struct Layout {
        std::string_view field = "window_category_base";
        Pivot textPivot = Pivot::LEFT;
        float textX = -55;
        /// Below the middle of its field.
        float textDrop = 0;
        /// How far a field's caption stands above the field's middle.
        float captionRise = 20;
        int textWidth = 330;
        int textHeight = 32;
    };

    void Init(const Layout& layout);
    void SetUser(const UserSummary& user);

    int SetDepth(int depth) override { return ChainDepth(depth, sprites, labelName, labelCode, objIcon); }
    void SetAlpha(float alpha) { SetAlphaAll(alpha, sprites, labelName, labelCode, objIcon); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, sprites, labelName, labelCode, objIcon); }

private:
    CommonNGUILabel& AddField(const Layout& layout, float y, SpriteParam caption);

    Ref<GameUserIconObject> objIcon;
    std::vector<Ref<CommonNGUISprite>> sprites;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelCode;
};

}  // namespace luminar
