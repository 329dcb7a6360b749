/*
 * Lays out the period buttons and keeps one lit, whether it was tapped or chosen through Light.
 */
#include "records/ranking/RankingPeriodTabs.h"

#include "base/Numbers.h"
#include "ui/buttons/CommonNGUIButtonPeriod.h"

namespace luminar {
namespace {

constexpr Vec3 TEXT_POS{0, 5, 0};

}  // namespace

void RankingPeriodTabs::Init(std::span<const Period> periods, int lit, Callback<int> onClick) {
    for (int i = 0; i < Count(periods); ++i) {
        auto& button = CommonNGUIButtonPeriod::Create(this, periods[i].active, periods[i].inactive);
        // With three periods, indices 0, 1 and 2 stand at 175, 0 and -175; with two, at 0 and
        // -175.
        button.SetX((Count(periods) - 2 - i) * BUTTON_TOP_OFFSET_X);
        button.SetTextSpPos(TEXT_POS);
        button.SetClickAction(Bind(this, [this, i, onClick] {
            // Lit before the callback, so a Light call made by the callback has the last word.
            Light(i);
            onClick(i);
        }));
        buttons.emplace_back(button);
    }
    Light(lit);
}

int RankingPeriodTabs::SetDepth(int depth) {
    return ChainDepth(depth, buttons);
}

void RankingPeriodTabs::Light(int index) {
    for (int i = 0; i < Count(buttons); ++i) buttons[i]->SetImageActive(i == index);
    SetClickActionEnableOf(true, buttons);
}

}  // namespace luminar
