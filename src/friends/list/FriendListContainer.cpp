#include "friends/list/FriendListContainer.h"

namespace luminar {

namespace {

constexpr Vec3 BASE_POS{-220, 0, 0};
constexpr float BASE_OFFSET_X = 140;

// Within a cell
constexpr Vec3 SP_NAME_BG_OFFSET{0, -10, 0};
constexpr Vec3 LABEL_NAME_OFFSET{0, -68, 0};
constexpr Vec3 ICON_OFFSET{0, 10, 0};

constexpr SpriteParam SP_NAME_BG{.name = "daily_base", .type = SpriteType::SLICED, .width = 130, .height = 150};
constexpr LabelParam LABEL_NAME_PARAM{.size = 17,
                                      .width = 120,
                                      .height = 20,
                                      .color = Constants::COLOR_COMMON_NUM_WHITE,
                                      .effect = LabelEffect::NONE,
                                      .font = LabelFont::MONOSPACED};
constexpr int ICON_HIT_WIDTH = 90;
constexpr int ICON_HIT_HEIGHT = 100;

IconTagType TagOf(FriendState state) {
    if (state == FriendState::REQUEST) return IconTagType::REQUEST;
    return state == FriendState::REQUESTED ? IconTagType::KEEP : IconTagType::NONE;
}

}  // namespace

void FriendListContainer::Init(std::span<const std::shared_ptr<FriendData>> users,
                               const GameUserIconObject::UserAction& onClickIcon) {
    BaseScrollContainer::Init();
    spBg->SwapImage("");
    Vec3 pos = SP_BG_BASE_POS + BASE_POS;
    for (const auto& user : users) {
        AddCell(*user, pos).SetClickAction(onClickIcon);
        pos.x += BASE_OFFSET_X;
    }
}

GameUserIconObject& FriendListContainer::AddCell(const FriendData& user, Vec3 pos) {
    AddSprite(DepthStep::BG_SP, SP_NAME_BG).At(pos + SP_NAME_BG_OFFSET);
    AddLabel(LABEL_NAME_PARAM, user.userName()).At(pos + LABEL_NAME_OFFSET);

    GameUserIconObject& icon = GameUserIconObject::Create(this, user.userId, IconType::PLAYER).At(pos + ICON_OFFSET);
    icon.SetIconTag(TagOf(user.friendState));
    icon.SetClickSize(ICON_HIT_WIDTH, ICON_HIT_HEIGHT);
    return AddView(DepthStep::ICON_TEX, icon);
}

}  // namespace luminar
