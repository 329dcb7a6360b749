#pragma once

#include <array>

namespace luminar {

/// The rules of the challenge ladder: what earns stars, and which pages of 25 levels the stars open.
class ArcadeDataManager final {
public:
    /// The share of the final board, in percent, that earns each star.
    static constexpr std::array GET_STAR_RATE{51, 65, 80};
    static constexpr int STAR_MAX = GET_STAR_RATE.size();
    /// The stars that open each page.
    static constexpr std::array PAGE_UNLOKC_STAR_NUM{0, 25, 75, 120};

    /// For a share from 0 to 1, and for one in percent.
    static int CalcStarNum(float occupation);
    static int CalcStarNum(int occupationInt);

    static bool UnlockPage(int page, int starNum);
    /// The last open page.
    static int GetUnlockPageMax(int starNum);
    /// -1 for a page that does not exist.
    static int GetUnlockStarNum(int page);
};

}  // namespace luminar
