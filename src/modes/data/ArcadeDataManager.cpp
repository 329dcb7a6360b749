/*
 * Compares board shares and star totals with the threshold tables.
 */
#include "modes/data/ArcadeDataManager.h"

#include "base/Numbers.h"

namespace luminar {

int ArcadeDataManager::CalcStarNum(float occupation) {
    // Rounds to whole percent first, so 0.648 counts as 65 and earns two stars.
    return CalcStarNum(RoundToInt(occupation * 100));
}

int ArcadeDataManager::CalcStarNum(int occupationInt) {
    return static_cast<int>(std::ranges::count_if(GET_STAR_RATE, [&](int rate) { return occupationInt >= rate; }));
}

bool ArcadeDataManager::UnlockPage(int page, int starNum) {
    return HasIndex(PAGE_UNLOKC_STAR_NUM, page) && starNum >= PAGE_UNLOKC_STAR_NUM[page];
}

int ArcadeDataManager::GetUnlockPageMax(int starNum) {
    // Page 0 needs no stars. With 80 stars, pages 1 (25) and 2 (75) pass and page 3 (120) fails,
    // giving 2.
    int page = 0;
    while (UnlockPage(page + 1, starNum)) ++page;
    return page;
}

int ArcadeDataManager::GetUnlockStarNum(int page) {
    return HasIndex(PAGE_UNLOKC_STAR_NUM, page) ? PAGE_UNLOKC_STAR_NUM[page] : -1;
}

}  // namespace luminar
