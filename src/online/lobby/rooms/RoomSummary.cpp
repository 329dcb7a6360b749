/*
 * Works out what a list row shows of a room: owner, players, rules, medal and a sort key. Of reads
 * the room's properties, looks the owner up in the friend table and leaves the wording to the
 * small text functions. The result is a snapshot, so it must be made again when the room or the
 * friend table changes.
 */
#include "online/lobby/rooms/RoomSummary.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "friends/data/FriendDataManager.h"
#include "online/data/RuleSetDataManager.h"
#include "online/session/RoomProperties.h"
#include "platform/text/ShapedText.h"

namespace luminar {
namespace {

constexpr int VIEW_STREAK_MAX = 999;
constexpr int VIEW_PLAYER_NUM_MAX = 99;
constexpr int RATE_WITHOUT_RULE = 1;
constexpr int SORT_WEIGHT_RATE = 10000;
// A streak adds at most 999 * 10 and a friend 1, together 9991, so neither can outweigh one step
// of rate. Rate 3 with a streak of 12 and a friend as owner gives 30000 + 120 + 1 = 30121.
constexpr int SORT_WEIGHT_STREAK = 10;

std::string OwnerName(const RoomInfo& room, bool isFriend) {
    const auto state = static_cast<UserNameState>(RoomProperties::GetUserNameStatePropertie(room));
    // Names in these two states are shown to friends only; everyone else sees a name made from the
    // device name.
    const bool fitForFriends = state == UserNameState::NONE_CHECK || state == UserNameState::SOME_NG;
    if (state == UserNameState::OK || (isFriend && fitForFriends)) {
        // Our own app never writes a longer one; another could, and the row has room for no more.
        return CutBetweenClusters(RoomProperties::GetUserNamePropertie(room), Constants::USER_NAME_SIZE_MAX);
    }
    return Constants::DeviceNameAsUserName(RoomProperties::GetUserDeviceNamePropertie(room));
}

std::string PlayersText(const RoomInfo& room) {
    if (room.playerCount == 0) return "";
    // Whoever is alone in a larger room is playing the computer, which counts as the second.
    if (room.playerCount == 1) return room.maxPlayers == Constants::PLAYER_NUM ? "受付中" : "入室者数：2人";
    return Format("入室者数：{0}人", std::min<int>(room.playerCount, VIEW_PLAYER_NUM_MAX));
}

std::string TimeLimitText(int seconds) {
    return seconds < 1 ? "制限時間：なし" : Format("制限時間：{0}秒", seconds);
}

std::string StreakText(int streak) {
    if (streak == 0) return "連勝数なし";
    return streak == 1 ? "1勝中" : Format("{0}連勝中", streak);
}

}  // namespace

RoomSummary RoomSummary::Of(const RoomInfo& room) {
    std::string ownerId = RoomProperties::GetUserIdPropertie(room);
    if (ownerId.empty()) ownerId = Constants::NONE_SET_USER_ID;
    const auto owner = FriendDataManager::instance().GetFrinedData(ownerId);
    // The owner may have no record in the table, and a record alone does not make him a friend:
    // its state must be OK.
    const bool isFriend = owner && owner->friendState == FriendState::OK;

    const bool hasRule = RoomProperties::CheckSetTargetPropertie(room, CustomPropertyKey::RULE);
    RuleSetData rules("");
    rules.SetRoomRuleData(RoomProperties::GetRule(room));
    const int rate =
        hasRule ? RuleSetDataManager::instance().GetRuleSetData().GetMatchingRate(rules) : RATE_WITHOUT_RULE;
    // Text that is no number counts as 0; "1500" becomes 999 and "-3" becomes 0. The upper bound
    // also keeps the streak within its share of the sort key.
    const int streak = std::clamp(ParseInt(RoomProperties::GetWinChain(room)).value_or(0), 0, VIEW_STREAK_MAX);

    return {
        .ownerId = ownerId,
        .ownerIsFriend = isFriend,
        .ownerName = OwnerName(room, isFriend),
        .players = PlayersText(room),
        .details =
            TimeLimitText(hasRule ? rules.TimeLimitSeconds() : Constants::NO_TIME_LIMIT) + '\n' + StreakText(streak),
        .medalSprite = Constants::MEDAL_SP_NAME[ToInt(Constants::GetMedalIndex(streak))],
        .sortKey = rate * SORT_WEIGHT_RATE + streak * SORT_WEIGHT_STREAK + (isFriend ? 1 : 0),
    };
}

}  // namespace luminar
