#pragma once

#include "client/icons/GameUserIconObject.h"
#include "friends/UserSummary.h"
#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {

/// A user's icon beside his name and his friend code, as it stands in a dialog.
class UserCard final : public View<UserCard> {
public:
    /// Text in the middle of rounded fields, or at the left end of plain ones.
    enum class Style { CENTRED, LEFT };

    void Init(Style style);
    void SetUser(const UserSummary& user);

    int SetDepth(int depth) override { return ChainDepth(depth, sprites, labelName, labelCode, objIcon); }
    void SetAlpha(float alpha) { SetAlphaAll(alpha, sprites, labelName, labelCode, objIcon); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, sprites, labelName, labelCode, objIcon); }

private:
    CommonNGUILabel& AddField(Style style, float y, const SpriteParam& caption);

    Ref<GameUserIconObject> objIcon;
    std::vector<Ref<CommonNGUISprite>> sprites;
    Ref<CommonNGUILabel> labelName;
    Ref<CommonNGUILabel> labelCode;
};

}  // namespace luminar
