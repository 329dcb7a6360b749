/*
 * Fills one opponent's row and lets the friend data decide whether it offers buttons or shows a
 * mark. Init stores the user's id, builds the parts and ends with Refresh, which can be called
 * again after a relation has changed. The user is fixed for the life of the row's buttons, as each
 * keeps his id.
 */
#include "friends/request/RequestListContainer.h"

#include "client/icons/GameUserIconObject.h"
#include "core/user/UserInfoData.h"
#include "friends/data/FriendDataManager.h"

namespace luminar {

namespace {

// The other positions are offsets from the plate's base, so the whole row moves with it.
constexpr Vec3 PLATE = BaseScrollContainer::SP_BG_BASE_POS;
constexpr Vec3 ICON_POS = PLATE + Vec3{-210, 6, 0};
constexpr Vec3 BUTTON_REQUEST_POS = PLATE + Vec3{-45, -20, 0};
constexpr Vec3 BUTTON_BLOCK_POS = PLATE + Vec3{160, -20, 0};
constexpr float PART_SCALE = 0.9f;
constexpr SpriteParam SP_BG_TITLE_FIELD{.name = "mission_plate_subtitle_field",
                                        .type = SpriteType::SLICED,
                                        .pivot = Pivot::TOP,
                                        .pos = PLATE + Vec3{0, 70, 0},
                                        .width = 560};
constexpr SpriteParam SP_STATE{.pivot = Pivot::RIGHT, .pos = PLATE + Vec3{278, -16, 0}};
constexpr LabelParam LABEL_USER_NAME_PARAM{.pivot = Pivot::LEFT,
                                           .pos = PLATE + Vec3{-145, 44, 0},
                                           .width = 230,
                                           .height = 35,
                                           .effect = LabelEffect::NONE,
                                           .font = LabelFont::MONOSPACED};

/// Empty while the player has neither asked nor blocked the user.
std::string_view MarkOf(std::string_view userId) {
    const auto entry = FriendDataManager::instance().GetFrinedData(userId);
    if (!entry) return "";
    // Blocking is tested first, so a blocked user gets the block mark whatever his friendState
    // says.
    if (entry->IsBlocked()) return "history_sign_block";
    if (entry->friendState == FriendState::REQUEST) return "history_sign_applying";
    // Any remaining state, REQUESTED among them, gives no mark, so the buttons stay and the player
    // can still act.
    return entry->friendState == FriendState::OK ? "history_sign_friend" : "";
}

}  // namespace

void RequestListContainer::Init(const UserInfoData& userInfo, const Callback<std::string>& onRequest,
                                const Callback<std::string>& onBlock) {
    BaseScrollContainer::Init();
    // Set before the buttons and Refresh, which both read it.
    userId = userInfo.userId;
    AddSprite(DepthStep::BG_SP, SP_BG_TITLE_FIELD);
    AddView(DepthStep::ICON_TEX, GameUserIconObject::Create(this, userId, IconType::PLAYER))
        .At(ICON_POS)
        .Scaled(PART_SCALE);
    AddLabel(LABEL_USER_NAME_PARAM, userInfo.GetUserName(GameMode::ALL));
    spState = AddSprite(SP_STATE);
    buttonRequest = AddAction(TextIndex::REQUEST, BUTTON_REQUEST_POS, onRequest);
    buttonBlock = AddAction(TextIndex::BLOCK, BUTTON_BLOCK_POS, onBlock);
    Refresh();
}

CommonNGUIButton& RequestListContainer::AddAction(TextIndex text, Vec3 pos, Callback<std::string> action) {
    // The handler holds its own copies of the action and the id, so it does not depend on the
    // references passed to Init.
    CommonNGUIButton& button = AddButton(text, SeType::SELECT_2, pos, [action, id = userId] { action(id); });
    button.SetContinuClick(true);
    return button.Scaled(PART_SCALE);
}

void RequestListContainer::Refresh() {
    const std::string_view mark = MarkOf(userId);
    spState->SetImage(mark);
    // Mark and buttons exclude each other: a friend's row shows the sign and hides both buttons,
    // so he cannot be blocked from here.
    SetActiveAll(mark.empty(), buttonRequest, buttonBlock);
}

}  // namespace luminar
