#pragma once

#include "platform/scene/Routine.h"

namespace luminar {

/// The adverts between games. The server says after how many games an interstitial is due, and after how many a movie.
namespace PlayEndAds {

void CountGame();

/// Shows those that are due, and starts their counts again. It ends whether or not an advert could be had.
Routine ShowInterstancilMovie();

}  // namespace PlayEndAds

}  // namespace luminar
