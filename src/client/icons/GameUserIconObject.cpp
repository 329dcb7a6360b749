/*
 * Builds and drives an icon made of a texture, a frame, a tag and sprites added by callers. The
 * Init methods create the parts through CreateParts, which must come before a picture, frame, tag
 * or depth is set, as those methods use the parts unchecked. For a user, SetIcon asks the
 * UserIconCache and falls back on the default icon; while a real one is expected, Step asks again
 * at intervals. Computer opponents and events get fixed pictures, which are not polled.
 */
#include "client/icons/GameUserIconObject.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/icons/UserIconCache.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/ReversiUtil.h"
#include "friends/data/FriendDataManager.h"
#include "platform/Application.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TouchListener.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

// The defaults, no name and size 0, are what the first row and an index outside the table give.
struct Ornament {
    std::string_view spName;
    Vec3 pos{0, 0, 0};
    int size = 0;
};

/// By `IconType`.
constexpr Ornament FRAMES[] = {
    {},
    {"icon_frame_sizeL", {0, -2, 0}, GameUserIconObject::ICON_FRAME_SIZE},
    {"icon_frame_you", {0, 0, 0}, 128},
    {"icon_frame_friend", {0, 0, 0}, 128},
    {"icon_frame_normal", {0, 0, 0}, 128},
};

/// By `IconTagType`. A tag has its picture's size, and is placed by its left edge.
constexpr Ornament TAGS[] = {
    {},
    {"icon_text_you", {-65, -40, 0}},
    {"icon_text_friend", {-58, -40, 0}},
    {"icon_friend", {-10, 48, 0}},
    {"icon_applying", {-10, 48, 0}},
    {"icon_hold", {-10, 48, 0}},
};

// The first two names contain a full-width ｆ. A plain f typed in its place would be a different
// texture name.
constexpr std::string_view NPC_ICON_TYPE_SP_NAME[] = {"cpu_ｆ1", "cpu_ｆ2", "cpu_m1", "cpu_m2"};
constexpr std::string_view EVENT_ICON_TYPE_SP_NAME[] = {"ranking_event_icon_00", "ranking_event_icon_01",
                                                        "ranking_event_icon_02", "ranking_event_icon_03",
                                                        "ranking_event_icon_04"};

/// An empty entry for what lies outside the table.
template <class Entry, std::size_t SIZE>
Entry LookUp(const Entry (&table)[SIZE], int index) {
    // With four computer pictures, index 4 gives an empty name, for which ShowFixedPicture takes
    // the default icon.
    return HasIndex(table, index) ? table[index] : Entry{};
}

}  // namespace

void GameUserIconObject::Init(std::string_view newUserId, IconType iconType, bool newSomeNgOk) {
    // This path returns before the press listener is set, so a long press has no effect on a
    // computer opponent's icon.
    if (newUserId == Constants::NPC_USER_ID) return InitNPC(NpcIconType::MAN_1, iconType);
    CreateParts(iconType);
    if (Application::IsDebugBuild()) texIcon->node().name = fmt::format("id:{}", newUserId);
    TouchListener::Of(node()).onPress = Bind(this, &GameUserIconObject::OnPressIcon);
    SetIcon(newUserId, newSomeNgOk);
}

void GameUserIconObject::InitNPC(NpcIconType npcIconType, IconType iconType) {
    CreateParts(iconType);
    SetUserIconNpc(npcIconType);
}

void GameUserIconObject::InitEvent(int constId, IconType iconType) {
    CreateParts(iconType);
    // Clicks hand over this id, as an event's picture belongs to no user.
    shownUserId = Constants::NPC_USER_ID;
    SetEvent(constId);
}

void GameUserIconObject::CreateParts(IconType iconType) {
    texIcon = node().CreateChildWith<TextureWidget>("texIcon");
    SetTexSize(ICON_SIZE);
    spFrame = CommonNGUISprite::Create(this, {.type = SpriteType::SLICED});
    spFrameTag = CommonNGUISprite::Create(this, {.pivot = Pivot::LEFT});
    // The touch area must exist before SetIconType, which resizes it: from 118 to 136 for PLAYER,
    // to 128 for YOU.
    MakeTouchable({ICON_SIZE, ICON_SIZE}, Bind(this, &GameUserIconObject::OnClickIcon));
    SetIconType(iconType);
    SetDepth(0);
}

// The picture

void GameUserIconObject::SetIcon() {
    SetIcon(UserData::OwnId(), false);
}

void GameUserIconObject::SetIcon(std::string_view newUserId, bool newSomeNgOk) {
    shownUserId = newUserId;
    someNgOk = newSomeNgOk;

    UserIconCache& cache = UserIconCache::instance();
    const UserIconCache::Icon icon = userId().empty() ? nullptr : cache.GetUserIcon(userId(), someNgOk);
    texIcon->texture = icon ? icon : cache.GetDefaultIcon();
    // Showing the default icon is no reason to poll by itself; a user who has no icon to wait for
    // keeps it for good.
    defIconFlg = !icon && IsIconExpected();
    if (defIconFlg) updateTimeChecker.Set(ICON_CHECK_RATE);
}

// Decides whether polling goes on. A user without info counts as expected, so the question stays
// open until the info or the icon is there. The player's own icon depends on `iconFlg` alone, not
// on its state.
bool GameUserIconObject::IsIconExpected() const {
    if (userId().empty()) return false;
    const auto info = GlobalData::instance().GetUserInfo(userId());
    if (!info) return true;
    if (UserData::IsOwnId(userId())) return info->iconFlg;
    if (!info->iconFlg) {
        Log::Debug("SetIcon iconFlg false userId:{}", userId());
        return false;
    }

    using enum UserIconState;
    // A request in either direction counts like a friendship. An icon in state SOME_NG is
    // therefore awaited for a user in state REQUESTED, but not for a stranger, whose icon must be
    // OK.
    constexpr FriendState ACQUAINTED[] = {FriendState::REQUEST, FriendState::REQUESTED, FriendState::OK};
    const auto listed = FriendDataManager::instance().GetFrinedData(userId());
    if (!listed || !Holds(ACQUAINTED, listed->friendState)) return info->iconState == OK;
    return info->iconState == NONE_CHECK || info->iconState == OK || info->iconState == SOME_NG;
}

void GameUserIconObject::SetUserIconNpc(NpcIconType npcIconType) {
    shownUserId = Constants::NPC_USER_ID;
    ShowFixedPicture(LookUp(NPC_ICON_TYPE_SP_NAME, ToInt(npcIconType)));
}

void GameUserIconObject::SetEvent(int constId) {
    // The id that clicks hand over is left as it was; InitEvent sets it beforehand.
    ShowFixedPicture(LookUp(EVENT_ICON_TYPE_SP_NAME, constId));
}

void GameUserIconObject::ShowFixedPicture(std::string_view textureName) {
    // Ends the polling for a user shown earlier, or Step would put that user's icon over this
    // picture.
    defIconFlg = false;
    texIcon->texture = textureName.empty() ? UserIconCache::instance().GetDefaultIcon()
                                           : ReversiUtil::LoadResourceTexture(textureName);
}

void GameUserIconObject::SetTexSize(int size) {
    texIcon->SetSize(size, size);
}

// The frame and the tag

void GameUserIconObject::SetIconType(IconType iconType) {
    const Ornament frame = LookUp(FRAMES, ToInt(iconType));
    spFrame->SetImage(frame.spName);
    spFrame->SetImageSize(frame.size, frame.size);
    spFrame->SetPosition(frame.pos);
    // NONE has size 0, so an icon without a frame also loses its touch area until SetClickSize is
    // called.
    SetClickSize(frame.size, frame.size);
}

void GameUserIconObject::SetIconTag(IconTagType iconTagType) {
    const Ornament tag = LookUp(TAGS, ToInt(iconTagType));
    spFrameTag->SetImage(tag.spName);
    spFrameTag->SetPosition(tag.pos);
}

void GameUserIconObject::AddSprite(std::string_view key, CommonNGUISprite& sprite) {
    dicAddSp.Add(std::string(key), sprite);
    // Joins picture and sprites again, even if they had been set apart. From a sprite base of 5
    // the picture gets 5 and the sprites start at 6, which is then the new base.
    SetDepth(depthSpBase);
}

int GameUserIconObject::SetDepthIconTex(int depth) {
    texIcon->depth = depthIconTexBase = depth;
    // The next depth is returned, so that SetDepth can start the sprites right above the picture.
    return depth + 1;
}

int GameUserIconObject::SetDepthSp(int depth) {
    depthSpBase = depth;
    return ChainDepth(depth, spFrame, spFrameTag, dicAddSp);
}

void GameUserIconObject::SetAlpha(float alpha) {
    texIcon->color.a = alpha;
    SetAlphaAll(alpha, spFrame, spFrameTag, dicAddSp);
}

void GameUserIconObject::Fade(float end, float time) {
    MyTween::Add(texIcon, time).FadeUIWidget(end);
    FadeAll(end, time, spFrame, spFrameTag, dicAddSp);
}

void GameUserIconObject::SetGray(bool grayFlg) {
    // Replaces the picture's whole colour, alpha included, so SetAlpha has to follow and not
    // precede. The tag and the added sprites keep their colours.
    texIcon->color = grayFlg ? Color::GREY : Color::WHITE;
    spFrame->SetColor(texIcon->color);
}

// Touch

void GameUserIconObject::SetClickSize(int width, int height) {
    if (HitBox* box = node().Get<HitBox>()) box->size = {width, height, 0};
}

void GameUserIconObject::SetClickActionEnable(bool enabled) {
    ReversiUtil::SetHitEnable(node(), enabled);
}

void GameUserIconObject::OnClickIcon() {
    // Without an action there is no sound either.
    if (!onClickAction) return;
    PlaySe(SeType::SELECT_2);
    onClickAction(userId());
}

void GameUserIconObject::OnPressIcon(bool pressed) {
    pressFlg = pressed;
    // Each press starts the time anew, and a release clears the flag, so short presses do not add
    // up to a long one.
    if (pressed) updateTimeCheckerPress.Set(ICON_LONG_PRESS_CHECK_TIME);
}

void GameUserIconObject::Step() {
    // Repeats the lookup with the same arguments; SetIcon then either restarts the timer or clears
    // the flag, which ends the polling.
    if (defIconFlg && updateTimeChecker.isTimeOver(true)) SetIcon(userId(), someNgOk);
    if (pressFlg && onLongPressAction && updateTimeCheckerPress.isTimeOver(true)) {
        // Cleared before the action runs, so a finger that stays down triggers it once per press.
        pressFlg = false;
        onLongPressAction(userId());
    }
}

}  // namespace luminar
