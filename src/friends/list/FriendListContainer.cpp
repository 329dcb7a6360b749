/*
 * Makes four fixed cells in Init and reuses them whenever SetUsers is called. Three parallel
 * vectors hold the plates, names and icons, and the same index in each means the same cell. Init
 * must come first, since SetUsers indexes these vectors without making anything.
 */
#include "friends/list/FriendListContainer.h"

#include "base/Numbers.h"

namespace luminar {

namespace {

// Centre of the first cell, relative to the row's plate. With a step of 140 the four stand at
// -220, -80, 60 and 200.
constexpr Vec3 BASE_POS{-220, 0, 0};
constexpr float BASE_OFFSET_X = 140;

// Within a cell
constexpr Vec3 SP_NAME_BG_OFFSET{0, -10, 0};
constexpr Vec3 LABEL_NAME_OFFSET{0, -68, 0};
constexpr Vec3 ICON_OFFSET{0, 10, 0};

constexpr int SP_NAME_BG_WIDTH = 130;
constexpr int SP_NAME_BG_HEIGHT = 150;
constexpr SpriteParam SP_NAME_BG{
    .name = "daily_base", .type = SpriteType::SLICED, .width = SP_NAME_BG_WIDTH, .height = SP_NAME_BG_HEIGHT};
constexpr LabelParam LABEL_NAME_PARAM{.size = 17,
                                      .width = 120,
                                      .height = 20,
                                      .color = Constants::COLOR_COMMON_NUM_WHITE,
                                      .effect = LabelEffect::NONE,
                                      .font = LabelFont::MONOSPACED,
                                      .maxLineCount = 1};
constexpr int ICON_HIT_WIDTH = 90;
constexpr int ICON_HIT_HEIGHT = 100;

// Only the two pending states get a tag; a friend or any other state gets NONE, which also clears
// a tag left by the cell's previous user.
IconTagType TagOf(FriendState state) {
    if (state == FriendState::REQUEST) return IconTagType::REQUEST;
    return state == FriendState::REQUESTED ? IconTagType::KEEP : IconTagType::NONE;
}

}  // namespace

void FriendListContainer::Init(const GameUserIconObject::UserAction& onClickIcon) {
    BaseScrollContainer::Init();
    spBg->SwapImage("");
    for (int cell = 0; cell < ICON_NUM; ++cell) {
        AddCell(SP_BG_BASE_POS + BASE_POS + Vec3(cell * BASE_OFFSET_X, 0, 0), onClickIcon);
    }
}

void FriendListContainer::AddCell(Vec3 pos, const GameUserIconObject::UserAction& onClickIcon) {
    spNameBgs.emplace_back(AddSprite(DepthStep::BG_SP, SP_NAME_BG).At(pos + SP_NAME_BG_OFFSET));
    labelNames.emplace_back(AddLabel(LABEL_NAME_PARAM).At(pos + LABEL_NAME_OFFSET));

    GameUserIconObject& icon = GameUserIconObject::Create(this, "", IconType::PLAYER).At(pos + ICON_OFFSET);
    icon.SetClickAction(onClickIcon);
    icon.SetClickSize(ICON_HIT_WIDTH, ICON_HIT_HEIGHT);
    icons.emplace_back(AddView(DepthStep::ICON_TEX, icon));
    // A cell stays hidden until SetUsers gives it a user.
    SetActiveAll(false, spNameBgs.back(), labelNames.back(), icons.back());
}

void FriendListContainer::SetUsers(std::span<const std::shared_ptr<FriendData>> friendDataList) {
    // Users beyond the fourth are ignored here, so the caller has to split a longer list into
    // rows.
    const int shown = std::min(Count(friendDataList), ICON_NUM);
    for (int cell = 0; cell < shown; ++cell) {
        const FriendData& user = *friendDataList[cell];
        icons[cell]->SetIconTag(TagOf(user.friendState));
        icons[cell]->SetIcon(user.userId);
        labelNames[cell]->SetText(user.userName());
    }
    // Goes over all four cells, not just the filled ones: with two users, cells 0 and 1 are shown,
    // and 2 and 3 are hidden even if an earlier call had filled them.
    for (int cell = 0; cell < ICON_NUM; ++cell)
        SetActiveAll(cell < shown, spNameBgs[cell], labelNames[cell], icons[cell]);
}

}  // namespace luminar
