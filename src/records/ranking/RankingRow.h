#pragma once

#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

class GameUserIconObject;

/// A place in a ranking, a player's or a team's: its number, its points and an icon. The player's own is emerald.
class RankingRow : public BaseScrollContainer {
public:
    static constexpr int SP_BG_HEIGHT = 120;
    /// From one row to the next.
    static constexpr int PITCH = 114;

    int height() const override { return SP_BG_HEIGHT; }

protected:
    /// A name, which the derived row places.
    static constexpr LabelParam LABEL_USER_NAME_PARAM{
        .size = 24, .width = 210, .height = 27, .effect = LabelEffect::NONE, .font = LabelFont::MONOSPACED};
    /// Of the score, and of a team's players.
    static constexpr float NUMLABEL_SCORE_SCALE = 0.6f;
    static constexpr int NUMLABEL_SPACING = -4;

    void InitPlace(int rank, int score, bool selectFlag);
    /// Of the frames and captions.
    static Color FrameColor(bool selectFlag);

    Ref<GameUserIconObject> iconObject;

private:
    void CreateRank(int rank);
};

}  // namespace luminar
