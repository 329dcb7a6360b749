/*
 * Decides which missions are cleared, judging by the player's records, and keeps one flag per
 * mission in `clearDataList`. `CheckClearMission` picks the open missions whose conditions hold
 * and changes nothing; its result is meant for `CommitCheckClearMission`, which sets the flags and
 * puts a badge on the pictures. The flags go to the save through `OnWrite` and `OnRead`, and to
 * the server as a list of ids. `OnSetDefault` gives each mission of the master table an entry, and
 * the commits ignore ids without one, so it has to run before them.
 */
#include "collection/data/MissionDataManager.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "collection/data/CollectionDataManager.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "core/util/ReversiUtil.h"
#include "core/util/Util.h"
#include "friends/data/FriendDataManager.h"
#include "modes/data/ArcadeData.h"
#include "platform/Singleton.h"
#include "records/data/RankingDataManager.h"

namespace luminar {

namespace {

using enum MissionDataMaster::MissionType;
using Mode = UserRecord::DATA_TYPE;

/// By `MissionType`.
constexpr const char* CLEAR_TEXTS[] = {
    "チャレンジで☆を{0}個集めた",
    "チャレンジで{0}回完勝した",
    "チャレンジで黒と白どちらも勝利した",
    "デイリーを{0}回プレイした",
    "デイリーで{0}勝した",
    "デイリーで{0}連勝した",
    "トーナメントを{0}回プレイした",
    "トーナメントで{0}勝した",
    "トーナメントで{0}連勝した",
    "フリーを{0}回プレイした",
    "フリーで{0}勝した",
    "フリーで{0}連勝した",
    "友達を招待した",
    "2P GAMEの対面対戦で遊んだ",
    "合言葉対戦で遊んだ",
    "友達を{0}人登録した",
    "前月のランキングで{0}位以内に入った",
    "チャレンジでLEVEL{0}を倒した",
};

UserRecord::Data Own(Mode mode) {
    return UserRecord::instanse().GetData(UserData::OwnId(), mode);
}

// Types for which `GetMissionClearState` has no case are tested here, and the others compare its
// two numbers. An unknown type gets 0 of 1 there and so is not met, while a counted mission whose
// goal is 0 is met at once.
bool IsAchieved(const MissionDataMaster::MissionData& mission) {
    const int target = mission.param;
    switch (mission.missionType) {
    case FRIEND_INVITE: return GlobalData::instance().friendInvitationFlag;
    case FRIEND_aikotoFACE_TO_FACE: return Own(Mode::LOCAL).play >= target;
    case FRIEND_WATCHWORD: return Own(Mode::ONLINE_PASSWORD).play >= target;
    case RANKING_THIS_MONTH_IN: {
        const auto row = RankingDataManager::instance().GetSelfData(RankingDataManager::RankingType::LAST_MONTH);
        // A smaller rank is better, so with a target of 100 the ranks up to and including 100
        // pass. Without a row for last month the mission stays open.
        return row && row->rank <= target;
    }
    case CHALLENGE_WIN_LEVEL: {
        // The mission counts levels from 1 and `ArcadeData` from 0: a target of 5 reads entry 4. A
        // target of 0 or less finds no level and is not met.
        const ArcadeData::Data* level = target > 0 ? ArcadeData::instance().GetData(target - 1) : nullptr;
        return level && level->winNum() > 0;
    }
    default: {
        const auto [num, max] = MissionDataManager::GetMissionClearState(mission.missionType, target);
        return num >= max;
    }
    }
}

}  // namespace

MissionDataManager& MissionDataManager::instance() {
    return Lazy<MissionDataManager>();
}

// A new mission type needs its text at the same place in `CLEAR_TEXTS` as in the enum.
// `DAILY_PLAY_NUMBER` with 10 gives "デイリーを10回プレイした".
std::string MissionDataManager::GetMissionClearInfo(MissionType type, int param) {
    return HasIndex(CLEAR_TEXTS, ToInt(type)) ? Format(CLEAR_TEXTS[ToInt(type)], param) : "";
}

MissionDataManager::Progress MissionDataManager::GetMissionClearState(MissionType type, int param) {
    switch (type) {
    case CHALLENGE_GET_STAR_NUMBER: return {ArcadeData::instance().GetStarNum(), param};
    case CHALLENGE_WIN_PERFECT_NUMBER: return {Own(Mode::CHALLENGE).win_perfect, param};
    case CHALLENGE_WIN_COLOR_BOTH:
        // Each comparison adds 0 or 1, so three wins as black and none as white stand at 1 of 2.
        // `param` plays no part.
        return {(Own(Mode::CHALLENGE).win_black > 0) + (Own(Mode::CHALLENGE).win_white > 0), 2};
    case DAILY_PLAY_NUMBER: return {Own(Mode::DAILY).play, param};
    case DAILY_WIN_NUMBER: return {Own(Mode::DAILY).win, param};
    case DAILY_WINNING_STREAK_NUMBER: return {Own(Mode::DAILY).seq_max, param};
    case TOURNAMENT_PLAY_NUMBER: return {Own(Mode::ONLINE_TOURNAMENT).play, param};
    case TOURNAMENT_WIN_NUMBER: return {Own(Mode::ONLINE_TOURNAMENT).win, param};
    case TOURNAMENT_WINNING_STREAK_NUMBER: return {Own(Mode::ONLINE_TOURNAMENT).seq_max, param};
    case FREE_PLAY_NUMBER: return {Own(Mode::ONLINE_FREE).play, param};
    case FREE_WIN_NUMBER: return {Own(Mode::ONLINE_FREE).win, param};
    case FREE_WINNING_STREAK_NUMBER: return {Own(Mode::ONLINE_FREE).seq_max, param};
    case FRIEND_REGISTRATION_NUMBER:
        return {Count(FriendDataManager::instance().GetFriendList({FriendState::OK}, false)), param};
    default: return {};
    }
}

std::vector<MissionDataManager::MissionData> MissionDataManager::CheckClearMission() const {
    std::vector<MissionData> achieved;
    for (const auto& [missionId, mission] : MissionDataMaster::instance().GetDataList()) {
        // Cleared missions are passed over, so a mission is reported until it is committed and not
        // after that.
        if (!CheckGetMissionCollection(mission) && IsAchieved(mission)) achieved.push_back(mission);
    }
    return achieved;
}

void MissionDataManager::CommitCheckClearMission(const std::vector<MissionData>& missions) {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    for (const MissionData& mission : missions) {
        if (!clearDataList.Contains(mission.missionId)) continue;
        CommitClearMission(mission.missionId);
        if (const auto picture = collection.GetCollectionData(mission.collectionId)) picture->newFlg = true;
    }
    // This saves the pictures with their new badges. The flags set above stay in memory until this
    // record is saved too.
    collection.Save();
}

void MissionDataManager::CommitClearMission(int missionId) {
    if (bool* cleared = clearDataList.Find(missionId)) *cleared = true;
}

// Several missions may name the same picture, and one cleared mission is enough.
bool MissionDataManager::CheckGetMissionCollection(int collectionId) const {
    for (const auto& [missionId, mission] : MissionDataMaster::instance().GetDataList()) {
        if (mission.collectionId == collectionId && CheckGetMissionCollection(mission)) return true;
    }
    return false;
}

std::vector<int> MissionDataManager::ClearedIds() const {
    std::vector<int> ids;
    for (const auto& [missionId, cleared] : clearDataList) {
        if (cleared) ids.push_back(missionId);
    }
    return ids;
}

int MissionDataManager::GetClearNum() const {
    return Count(ClearedIds());
}

std::optional<std::string> MissionDataManager::GetPostServerData() const {
    const std::vector<int> ids = ClearedIds();
    if (ids.empty()) return std::nullopt;
    return ReversiUtil::ConvertListToString(ids);
}

void MissionDataManager::OnWriteServerData(const MyJsonObject& data) {
    OnSetDefault();
    // The reset above drops flags that the answer does not list. `Set` also makes an entry for an
    // id that the master table lacks, and such an id then counts in `GetClearNum`.
    for (const MyJsonObject& element : data.list) clearDataList.Set(element.GetFieldInt("mission_id"), true);
    Save();
}

void MissionDataManager::DebugAllOpen() {
    for (auto& [missionId, cleared] : clearDataList) cleared = true;
}

void MissionDataManager::OnSetDefault() {
    clearDataList.Clear();
    for (const auto& [missionId, mission] : MissionDataMaster::instance().GetDataList())
        clearDataList.Set(missionId, false);
}

void MissionDataManager::OnWrite(BinaryWriter& writer) const {
    Util::WriteDictionary(writer, clearDataList, &BinaryWriter::WriteInt32, &BinaryWriter::WriteBool);
}

void MissionDataManager::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // A save of another version is not converted: all missions go back to open.
    if (readVersion != version) return OnSetDefault();
    for (int left = reader.ReadCount(); left > 0; --left) {
        // Both values of an entry must be read, even for an open mission, or the next entry would
        // start at the wrong place. `CommitClearMission` drops ids that have no entry.
        const int missionId = reader.ReadInt32();
        if (reader.ReadBool()) CommitClearMission(missionId);
    }
}

}  // namespace luminar
