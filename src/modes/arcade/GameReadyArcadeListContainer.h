#pragma once

#include "modes/data/ArcadeData.h"
#include "modes/data/ArcadeDataManager.h"
#include "modes/ready/ProgressSquare.h"

namespace luminar {

/// One level of the ladder, with its best stars.
class GameReadyArcadeListContainer final : public View<GameReadyArcadeListContainer, ProgressSquare> {
public:
    static constexpr int WIDTH = 96;
    static constexpr int HEIGHT = WIDTH;
    static constexpr int SP_STAR_MAX = ArcadeDataManager::STAR_MAX;

    /// The action is given the level from 0.
    void Init(Callback<int> onClickAction);
    void SetLevel(const ArcadeData::Data& levelData);
    /// Lands the stars that are new, and awards the medal for the last.
    Routine StartGetStar(int starNum, int prevStarNum);

private:
    int level = 0;
};

}  // namespace luminar
