/*
 * Builds a team's row in a contest ranking: place and score through InitPlace, then the icon, the
 * name and the number of players. The name is looked up by the contest's key together with the
 * team's id.
 */
#include "records/ranking/EventRankingListContainer.h"

#include "client/icons/GameUserIconObject.h"
#include "records/data/EventDataConst.h"

namespace luminar {
namespace {

constexpr int EVENT_ICON_NUM = 5;
constexpr int PLAYER_NUM_MAX = 999'999;
constexpr Vec3 LABEL_USER_NAME_POS{160, 24, 0};
constexpr LabelParam LABEL_PLAYER_NUM_UNIT_PARAM{
    .pivot = Pivot::LEFT, .pos = {225, -20, 0}, .size = 27, .width = 50, .height = 30, .effect = LabelEffect::NONE};
constexpr Vec3 NUMLABEL_PLAYER_NUM_POS{220, -16, 0};

}  // namespace

void EventRankingListContainer::Init(int param, const EventRankingDataManager::Data& data, bool selectFlag) {
    InitPlace(data.rank, data.score, selectFlag);
    // The icons repeat after five teams: ids 1 and 6 both give icon 1.
    iconObject->SetEvent(data.constId % EVENT_ICON_NUM);
    const auto team = EventDataConst::instanse().GetData(param, data.constId);
    // A team that is not found keeps its row, with an empty name.
    AddLabelOnPlate(LABEL_USER_NAME_PARAM, team ? team->const_name : "").SetPosition(LABEL_USER_NAME_POS);
    AddLabelOnPlate(LABEL_PLAYER_NUM_UNIT_PARAM, "人");
    // The number ends at x 220, just before its unit at 225, and grows to the left; the cap holds
    // it at six digits.
    AddNumlabelOnPlate({.value = std::min(data.subScore, PLAYER_NUM_MAX),
                        .pivot = Pivot::RIGHT,
                        .pos = NUMLABEL_PLAYER_NUM_POS,
                        .scale = NUMLABEL_SCORE_SCALE,
                        .spacingX = NUMLABEL_SPACING});
}

}  // namespace luminar
