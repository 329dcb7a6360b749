/*
 * Builds the three kinds of row in a player ranking: a place, the dots for skipped places and the
 * "more" button. The place adds the user's icon, name and tap to what InitPlace lays out, while
 * the other two start from the bare base row and have no rank or score.
 */
#include "records/ranking/RankingListContainer.h"

#include "client/icons/GameUserIconObject.h"
#include "core/user/UserData.h"
#include "ui/buttons/CommonNGUIButtonDeco.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr Vec3 SP_NAME_POS{160, 26, 0};
constexpr Vec3 LABEL_USER_NAME_POS{160, -16, 0};
constexpr Vec3 SP_THREE_POINT_POS{-15, 10, 0};
constexpr Vec3 BUTTON_MORE_POS{0, 8, 0};

}  // namespace

void RankingListContainer::Init(const RankingDataManager::RankingData::Data& data, Callback<std::string> onClick) {
    const bool selectFlag = UserData::IsOwnId(data.userId);
    InitPlace(data.rank, data.score, selectFlag);
    iconObject->SetIcon(data.userId);
    AddSpriteOnPlate({.name = "ranking_board_text_name", .pos = SP_NAME_POS, .color = FrameColor(selectFlag)});
    AddLabelOnPlate(LABEL_USER_NAME_PARAM, data.userName).SetPosition(LABEL_USER_NAME_POS);
    // The id is copied into the action because `data` is only a reference, in Reload to an element
    // of a local vector.
    SetTapAction([onClick, userId = data.userId] {
        PlaySe(SeType::SELECT_2);
        onClick(userId);
    });
}

void RankingListThreePointContainer::Init() {
    BaseScrollContainer::Init();
    spBg->SetSpriteType(SpriteType::SIMPLE);
    spBg->At(SP_THREE_POINT_POS).Scaled(2).SetImage("three_point_reader");
}

void RankingListMoreButtonContainer::Init(Action onClickButton) {
    BaseScrollContainer::Init();
    // The button hangs on the row itself, so hiding the plate leaves it visible.
    spBg->SetActive(false);
    CommonNGUIButtonDeco& moreButton = AddButton(CommonNGUIButtonDeco::Create(this).At(BUTTON_MORE_POS));
    moreButton.SetText(TextIndex::DECO_MORE);
    moreButton.SetClickAction(std::move(onClickButton));
}

}  // namespace luminar
