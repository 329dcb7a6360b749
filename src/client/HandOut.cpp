/*
 * Splits a server answer into its blocks and passes each to the singleton or static reader that
 * keeps that data. HandOut walks the top level in a fixed order, and the helpers above it handle
 * blocks that have parts of their own, or that need clearing or saving around the read. Nothing is
 * rolled back: if a reader throws, the blocks before it stay applied and those after it are not
 * read. The versions and the user id stored here go out again in the form of later requests.
 */
#include "client/HandOut.h"

#include "collection/data/CollectionDataManager.h"
#include "collection/data/CollectionDataMaster.h"
#include "collection/data/MissionDataManager.h"
#include "collection/data/MissionDataMaster.h"
#include "core/AnswerKeys.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/remote/NewsManager.h"
#include "core/remote/NgWordData.h"
#include "core/remote/ServerSwitchData.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/save/VersionDataMaster.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "friends/data/FriendDataManager.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/ChallengeWorldDataManager.h"
#include "modes/data/DailyDataManager.h"
#include "modes/data/DailyDataMaster.h"
#include "modes/data/PresentAdData.h"
#include "records/data/EventDataConst.h"
#include "records/data/EventDataMaser.h"
#include "records/data/EventRankingDataManager.h"
#include "records/data/EventUserData.h"
#include "records/data/GameHistoryData.h"
#include "records/data/RankingDataManager.h"
#include "title/data/CustomerCodeData.h"
#include "title/data/GiftManager.h"
#include "title/data/TriggerData.h"

namespace luminar {
namespace {

// Takes the whole answer, not the CRK_USERDATA block, because ReadResponceMyData is given the top
// level. The save follows at once, so the profile does not depend on a later save.
void HandOutProfile(const MyJsonObject& answer) {
    UserData::instance().userInfoData.ReadResponceMyData(answer);
    UserData::instance().Save();
}

void HandOutMasters(const MyJsonObject& masters) {
    if (auto* block = masters[CRK_MST_DATA_DAILY_DATA]) DailyDataMaster::OnWriteMasterData(*block);
    if (auto* block = masters[CRK_MST_DATA_MISSION_DATA]) MissionDataMaster::OnWriteMasterData(*block);
    if (auto* block = masters[CRK_MST_DATA_COLLECTION_DATA]) CollectionDataMaster::OnWriteMasterData(*block);
    // Last, so that the version never reaches the disk without its tables.
    VersionDataMaster& versions = VersionDataMaster::instance();
    // If a table above throws, this is not reached. With version 7 stored and 8 in the answer, a
    // mission block that cannot be read leaves 7 in place, and the next request still reports 7.
    versions.SetParam(VersionDataMaster::SaveType::MST_DATA_VER, masters.GetFieldInt(CRK_MST_DATA_VERSION));
    versions.Save();
}

// Each part is optional, and a mode without a block keeps the record it has.
void HandOutGameRecord(const MyJsonObject& record) {
    if (auto* block = record[CRK_GAME_RECORD_CHALLENGE]) ArcadeData::instance().OnWriteServerData(*block);
    if (auto* block = record[CRK_GAME_RECORD_DAILY]) DailyDataManager::instance().OnWriteServerData(*block);
    if (auto* block = record[CRK_GAME_RECORD_MISSION]) MissionDataManager::instance().OnWriteServerData(*block);
    if (auto* block = record[CRK_GAME_RECORD_COLLECTION]) CollectionDataManager::instanse().OnWriteServerData(*block);
    if (auto* block = record[CRK_GAME_RECORD_HISTORY]) GameHistoryData::instance().OnWriteServerData(*block);
    // Gets the whole record and runs even when all five blocks above are missing, so it has to
    // find its own fields.
    UserRecord::instanse().ReadOwnRecords(record);
}

void HandOutGifts(const MyJsonObject& gifts) {
    // The answer replaces the list instead of adding to it: a gift that was received and is no
    // longer sent must not stay. An answer without a gift block does not come here and leaves the
    // list alone.
    GiftManager::instance().ClearGiftList();
    GiftManager::instance().OnWriteServerData(gifts);
}

void HandOutNews(const MyJsonObject& news) {
    NewsManager& manager = NewsManager::instance();
    // Cleared once, before both reads, since both kinds go into the same manager; clearing between
    // them would drop the news for all. If only the personal block arrives, no general news is
    // left.
    manager.ClearNewsList();
    if (auto* block = news[CRK_NEWS_ALL]) manager.ReadNews(*block, NewsManager::NewsType::ALL);
    if (auto* block = news[CRK_NEWS_PERSON]) manager.ReadNews(*block, NewsManager::NewsType::PERSON);
}

void HandOutEvents(const MyJsonObject& events) {
    if (auto* block = events[CRK_EVENT_DATA_MASTER]) EventDataMaser::instanse().OnWriteServerData(*block);
    if (auto* block = events[CRK_EVENT_DATA_CONST]) EventDataConst::instanse().OnWriteServerData(*block);
}

}  // namespace

// The order matters: the constants come before all that reads them, the player's id before the records that are filed
// under it, and other users' profiles before the friends and rankings that look them up.
void HandOut(const MyJsonObject& answer) {
    GlobalData& global = GlobalData::instance();
    // A missing field gives a null pointer, which skips its reader; the lines below rely on the
    // same test.
    if (auto* block = answer[CRK_DEFINE]) global.serverConstantsData.ReadResponce(*block);
    if (auto* block = answer[CRK_LIFEDATA]) global.ReadLifeData(*block);
    // Tested with HasField because the helper wants the whole answer and has no use for the block
    // itself.
    if (answer.HasField(CRK_USERDATA)) HandOutProfile(answer);
    if (auto* block = answer[CRK_TRANSCODE]) CustomerCodeData::instance().OnWriteServerData(*block);
    if (auto* block = answer[CRK_MST_DATA]) HandOutMasters(*block);
    if (auto* block = answer[CRK_RESOURCE]) AssetBundleSaveData::instance().ReadResponce(*block);
    if (auto* block = answer[CRK_TRIGGER_DATA]) TriggerData::instance().OnWriteServerData(*block);
    if (auto* block = answer[CRK_AD_DATA]) PresentAdData::instanse().ReadResponce(*block);
    if (auto* block = answer[CRK_GAME_RECORD]) HandOutGameRecord(*block);
    if (auto* block = answer[CRK_TARGET_DATA]) global.ReadTargetData(*block);
    if (auto* block = answer[CRK_FRIEND]) FriendDataManager::instance().ReadResponce(*block);
    if (auto* block = answer[CRK_BLOCK]) global.ReadBlockList(*block);
    if (auto* block = answer[CRK_GIFT]) HandOutGifts(*block);
    if (auto* block = answer[CRK_NEWS]) HandOutNews(*block);
    if (auto* block = answer[CRK_EVENT_DATA]) HandOutEvents(*block);
    if (auto* block = answer[CRK_RANKING]) RankingDataManager::instance().OnWriteServerData(*block);
    if (auto* block = answer[CRK_EVENT_USER]) EventUserData::instanse().OnWriteServerData(*block);
    if (auto* block = answer[CRK_EVENT_RANKING]) EventRankingDataManager::instance().OnWriteServerData(*block);
    if (auto* block = answer[CRK_CHALLENGE_PROGRESS]) ChallengeWorldDataManager::instanse().ReadResponce(*block);
    if (auto* block = answer[CRK_NGWORD]) NgWordData::instance().ReadResponce(*block);
    if (auto* block = answer[CRK_SERVER_SWITCH]) ServerSwitchData::instance().ReadResponce(*block);
}

}  // namespace luminar
