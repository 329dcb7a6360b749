#pragma once

#include "platform/scene/Routine.h"

namespace luminar {

/// The adverts between games. The server says after how many games an interstitial is due, and after how many a movie.
namespace PlayEndAds {

void CountGame();

/// Shows those that are due, and starts their counts again. It ends whether or not an advert could be had.
Routine ShowInterstancilMovie();

struct Due {
    bool interstitial = false;
    bool movie = false;
};

/// For a screen that leaves the showing to the change of scene: says which are due, and waits for the interstitial. A
/// movie that is not ready stays due for a later time.
Routine ReadyForTransition(Due* due);

}  // namespace PlayEndAds

}  // namespace luminar
