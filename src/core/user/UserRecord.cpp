/*
 * Keeps game statistics in memory by user and record type, the player's own apart from everybody
 * else's. Blocks from the server replace what is held, `AddSeqWin` counts on top of them, and
 * `GetData` hands out copies. Which side a user falls on depends on the id in `UserData` at the
 * time of the call, so that id must be set before the player's own records are read.
 */
#include "core/user/UserRecord.h"

#include <climits>

#include "core/AnswerKeys.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "core/util/Util.h"
#include "platform/Singleton.h"

namespace luminar {

UserRecord& UserRecord::instanse() {
    return Lazy<UserRecord>();
}

// For another user this adds an empty entry when there is none, so it suits writers; `GetData`
// does its own lookup.
UserRecord::Records& UserRecord::RecordsOf(const std::string& userId) {
    return UserData::IsOwnId(userId) ? myData : otherData[userId];
}

// Two names change on the way: `ONLINE_RANKING` files under `ONLINE_TOURNAMENT` and `ARCADE` under
// `CHALLENGE`. Modes not listed have no record type, so callers must handle an empty result.
std::optional<UserRecord::DATA_TYPE> UserRecord::TypeOf(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return DATA_TYPE::ONLINE_FREE;
    case GameMode::ONLINE_RANKING: return DATA_TYPE::ONLINE_TOURNAMENT;
    case GameMode::ONLINE_FRIEND: return DATA_TYPE::ONLINE_FRIEND;
    case GameMode::ONLINE_PASSWORD: return DATA_TYPE::ONLINE_PASSWORD;
    case GameMode::LOCAL_FRIEND: return DATA_TYPE::LOCAL;
    case GameMode::DAILY: return DATA_TYPE::DAILY;
    case GameMode::ARCADE: return DATA_TYPE::CHALLENGE;
    default: return std::nullopt;
    }
}

// The entry is replaced as a whole, including any streak that `AddSeqWin` has counted since the
// last answer. The initialisers must stay in the order in which `Data` declares its members. Each
// key equals its member's name except "ptime_avg".
void UserRecord::OnWriteServerData(const std::string& userId, DATA_TYPE type, const MyJsonObject& block) {
    RecordsOf(userId)[type] = {
        .win_black = block.GetFieldInt("win_black"),
        .win_white = block.GetFieldInt("win_white"),
        .win = block.GetFieldInt("win"),
        .lose = block.GetFieldInt("lose"),
        .draw = block.GetFieldInt("draw"),
        .play = block.GetFieldInt("play"),
        .win_perfect = block.GetFieldInt("win_perfect"),
        .lose_perfect = block.GetFieldInt("lose_perfect"),
        .shortest_turn = block.GetFieldInt("shortest_turn"),
        .occupancy_average = block.GetFieldInt("occupancy_average"),
        .retry = block.GetFieldInt("retry"),
        .ptime_min = block.GetFieldInt("ptime_min"),
        .ptime_max = block.GetFieldInt("ptime_max"),
        .ptime_average = block.GetFieldInt("ptime_avg"),
        .seq_now = block.GetFieldInt("seq_now"),
        .seq_max = block.GetFieldInt("seq_max"),
    };
}

// An absent block leaves the earlier figures of that type standing.
void UserRecord::ReadIfPresent(const std::string& userId, DATA_TYPE type, const MyJsonObject* block) {
    if (block) OnWriteServerData(userId, type, *block);
}

void UserRecord::ReadOnlineRecords(const std::string& userId, const MyJsonObject& parent) {
    ReadIfPresent(userId, DATA_TYPE::ONLINE_FREE, parent[CRK_GAME_USER_RECORD_FREE]);
    ReadIfPresent(userId, DATA_TYPE::ONLINE_TOURNAMENT, parent[CRK_GAME_USER_RECORD_TOURNAMENT]);
    ReadIfPresent(userId, DATA_TYPE::ONLINE_FRIEND, parent[CRK_GAME_USER_RECORD_FRIEND]);
    ReadIfPresent(userId, DATA_TYPE::ONLINE_PASSWORD, parent[CRK_GAME_USER_RECORD_PASSWORD]);
}

void UserRecord::ReadOwnRecords(const MyJsonObject& gameRecord) {
    // Passing the own id makes `RecordsOf` choose `myData` for every block below.
    const std::string& userId = UserData::OwnId();
    ReadOnlineRecords(userId, gameRecord);
    ReadIfPresent(userId, DATA_TYPE::CHALLENGE, gameRecord[CRK_GAME_USER_RECORD_CHALLENGE]);
    ReadIfPresent(userId, DATA_TYPE::DAILY, gameRecord[CRK_GAME_USER_RECORD_DAILY]);
    ReadIfPresent(userId, DATA_TYPE::LOCAL, gameRecord[CRK_GAME_USER_RECORD_LOCAL]);
}

UserRecord::Data UserRecord::GetData(const std::string& userId, DATA_TYPE type) const {
    const bool own = UserData::IsOwnId(userId);
    // Checked first because `at` throws for an unknown id. An unknown user or type yields an empty
    // `Data`, and nothing is added to the maps.
    if (!own && !otherData.contains(userId)) return {};
    const Records& records = own ? myData : otherData.at(userId);
    return records.contains(type) ? records.at(type) : Data{};
}

void UserRecord::AddSeqWin(const std::string& userId, DATA_TYPE type) {
    Records& records = RecordsOf(userId);
    // Without a block from the server there is nothing to count on, and a lone streak would pass
    // for a full record.
    if (!records.contains(type)) return;
    Data& data = records[type];
    data.seq_now = Util::AddValueWithCap(data.seq_now, 1, INT_MAX);
    // The best streak only ever rises: 4 now and 4 at best become 5 and 5, while 2 and 7 become 3
    // and 7.
    data.seq_max = std::max(data.seq_max, data.seq_now);
}

}  // namespace luminar
