/*
 * Dresses the shared progress square for an arcade level: it sets the look, shows the best stars
 * and plays the landing of new ones. The same square serves a different level whenever SetLevel is
 * called.
 */
#include "modes/arcade/GameReadyArcadeListContainer.h"

namespace luminar {

namespace {

constexpr ProgressSquare::Style STYLE{.size = GameReadyArcadeListContainer::WIDTH,
                                      .numberPos = {-10, 20, 0},
                                      .medalPos = {36, 28, 0},
                                      .glowPos = {0, 4, 0},
                                      .glowSize = Vec2(108, 108),
                                      .markOff = "star_off",
                                      .markOn = "star_on",
                                      .markScale = 0.3f,
                                      .markY = -18};

}  // namespace

void GameReadyArcadeListContainer::Init(Callback<int> onClickAction) {
    // The level is read at the time of the tap, so the action follows the last SetLevel.
    CreateParts(STYLE, Bind(this, [this, onClickAction] { onClickAction(level); }));
}

void GameReadyArcadeListContainer::SetLevel(const ArcadeData::Data& levelData) {
    level = levelData.level;
    ShowProgress(level + 1, levelData.starGetNumMax, SP_STAR_MAX);
}

Routine GameReadyArcadeListContainer::StartGetStar(int starNum, int prevStarNum) {
    // The last argument grows with the number of new stars: going from 1 to 3 gives two intervals.
    co_await LandMarks(prevStarNum, starNum, 0, (starNum - prevStarNum) * MARK_INTERVAL);
    if (starNum == SP_STAR_MAX) co_await AwardMedal();
}

}  // namespace luminar
