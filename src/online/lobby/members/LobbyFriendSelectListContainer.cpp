/*
 * Lays a few friends side by side in one row and keeps, for each, whether he is selected. Init
 * adds one slot per friend; a tap flips its slot and calls the owner's action, while SelectAll
 * changes the slots without that call. The four vectors grow together in AddSlot, so one slot
 * number indexes them all.
 */
#include "online/lobby/members/LobbyFriendSelectListContainer.h"

#include "base/Numbers.h"

namespace luminar {
namespace {

/// Slots are laid out for five friends, counted from the middle of the plate; a row holds four of them.
constexpr float FIRST_SLOT_X = BaseScrollContainer::SP_BG_BASE_POS.x - 240;
// With the start at -240, the four slots stand at -240, -125, -10 and 105 from the base position.
constexpr float SLOT_SPACING = 115;
constexpr SpriteParam SP_NAME_BG{.name = "daily_base", .type = SpriteType::SLICED, .width = 110, .height = 130};
constexpr Vec3 ICON_OFFSET{0, 10, 0};
constexpr float ICON_SCALE = 0.8f;
constexpr int ICON_CLICK_SIZE = 80;
constexpr Vec3 NAME_OFFSET{0, -50, 0};
constexpr LabelParam LABEL_NAME_PARAM{.size = 14,
                                      .width = 100,
                                      .height = 17,
                                      .color = Constants::COLOR_COMMON_NUM_WHITE,
                                      .effect = LabelEffect::NONE,
                                      .font = LabelFont::MONOSPACED,
                                      .maxLineCount = 1};

}  // namespace

void LobbyFriendSelectListContainer::Init(std::span<const std::shared_ptr<FriendData>> friends, Action onChange) {
    BaseScrollContainer::Init();
    spBg->SetImage("");
    onChangeIconSelect = std::move(onChange);
    for (const auto& user : friends) AddSlot(*user);
}

void LobbyFriendSelectListContainer::AddSlot(const FriendData& user) {
    const int slot = Count(icons);
    const Vec3 pos{FIRST_SLOT_X + SLOT_SPACING * slot, 0, 0};
    spNameBgs.emplace_back(AddSprite(DepthStep::BG_SP, SP_NAME_BG).At(pos));
    labelNames.emplace_back(AddLabel(LABEL_NAME_PARAM, user.userName()).At(pos + NAME_OFFSET));

    auto& icon =
        GameUserIconObject::Create(this, user.userId, IconType::PLAYER).At(pos + ICON_OFFSET).Scaled(ICON_SCALE);
    icon.SetClickSize(ICON_CLICK_SIZE, ICON_CLICK_SIZE);
    // The slot is captured by value. Slots are never removed or reordered, so the number stays
    // right for the life of the row.
    icon.SetClickAction(Bind(this, [this, slot](const std::string&) { OnClickIcon(slot); }));
    icons.emplace_back(AddView(DepthStep::ICON_TEX, icon));
    selectFlgs.push_back(true);
}

std::vector<std::string> LobbyFriendSelectListContainer::GetSelectUserIds() const {
    std::vector<std::string> userIds;
    for (int slot = 0; slot < Count(icons); ++slot) {
        if (selectFlgs[slot]) userIds.push_back(icons[slot]->userId());
    }
    return userIds;
}

int LobbyFriendSelectListContainer::GetSelectNum() const {
    return static_cast<int>(std::ranges::count(selectFlgs, true));
}

// Does not call onChangeIconSelect; the viewer goes through all its rows first and then counts
// once.
void LobbyFriendSelectListContainer::SelectAll(bool selected) {
    for (int slot = 0; slot < Count(icons); ++slot) Select(slot, selected);
}

// The one place that changes a flag after its creation, so that flag and grey icon stay in step.
void LobbyFriendSelectListContainer::Select(int slot, bool selected) {
    selectFlgs[slot] = selected;
    icons[slot]->SetGray(!selected);
}

void LobbyFriendSelectListContainer::OnClickIcon(int slot) {
    // The flag changes before the call, because the viewer counts the flags of its rows while it
    // handles it.
    Select(slot, !selectFlgs[slot]);
    onChangeIconSelect();
}

void LobbyFriendSelectListContainer::SetHitEnable(bool enabled) {
    BaseScrollContainer::SetHitEnable(enabled);
    SetClickActionEnableOf(enabled, icons);
}

}  // namespace luminar
