#include "client/HandOut.h"

#include "collection/data/CollectionDataManager.h"
#include "collection/data/CollectionDataMaster.h"
#include "collection/data/MissionDataManager.h"
#include "collection/data/MissionDataMaster.h"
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

void HandOutProfile(const MyJsonObject& answer) {
    UserData::instance().userInfoData.ReadResponceMyData(answer);
    UserData::instance().Save();
}

void HandOutMasters(const MyJsonObject& masters) {
    if (auto* block = masters["daily_data"]) DailyDataMaster::OnWriteMasterData(*block);
    if (auto* block = masters["mission_data"]) MissionDataMaster::OnWriteMasterData(*block);
    if (auto* block = masters["collection_data"]) CollectionDataMaster::OnWriteMasterData(*block);
    // Last, so that the version never reaches the disk without its tables.
    VersionDataMaster& versions = VersionDataMaster::instance();
    versions.SetParam(VersionDataMaster::SaveType::MST_DATA_VER, masters.GetFieldInt("ver_mst"));
    versions.Save();
}

void HandOutGameRecord(const MyJsonObject& record) {
    if (auto* block = record["challenge"]) ArcadeData::instance().OnWriteServerData(*block);
    if (auto* block = record["daily"]) DailyDataManager::instance().OnWriteServerData(*block);
    if (auto* block = record["mission"]) MissionDataManager::instance().OnWriteServerData(*block);
    if (auto* block = record["collection"]) CollectionDataManager::instanse().OnWriteServerData(*block);
    if (auto* block = record["history"]) GameHistoryData::instance().OnWriteServerData(*block);
    UserRecord::instanse().ReadOwnRecords(record);
}

void HandOutGifts(const MyJsonObject& gifts) {
    GiftManager::instance().ClearGiftList();
    GiftManager::instance().OnWriteServerData(gifts);
}

void HandOutNews(const MyJsonObject& news) {
    NewsManager& manager = NewsManager::instance();
    manager.ClearNewsList();
    if (auto* block = news["all"]) manager.ReadNews(*block, NewsManager::NewsType::ALL);
    if (auto* block = news["person"]) manager.ReadNews(*block, NewsManager::NewsType::PERSON);
}

void HandOutEvents(const MyJsonObject& events) {
    if (auto* block = events["master"]) EventDataMaser::instanse().OnWriteServerData(*block);
    if (auto* block = events["const"]) EventDataConst::instanse().OnWriteServerData(*block);
}

}  // namespace

// The order matters: the constants come before all that reads them, the player's id before the records that are filed
// under it, and other users' profiles before the friends and rankings that look them up.
void HandOut(const MyJsonObject& answer) {
    GlobalData& global = GlobalData::instance();
    if (auto* block = answer["define"]) global.serverConstantsData.ReadResponce(*block);
    if (auto* block = answer["life_data"]) global.ReadLifeData(*block);
    if (answer.HasField("user_data")) HandOutProfile(answer);
    if (auto* block = answer["transcode"]) CustomerCodeData::instance().OnWriteServerData(*block);
    if (auto* block = answer["mst_data"]) HandOutMasters(*block);
    if (auto* block = answer["resource"]) AssetBundleSaveData::instance().ReadResponce(*block);
    if (auto* block = answer["trigger_data"]) TriggerData::instance().OnWriteServerData(*block);
    if (auto* block = answer["ad_data"]) PresentAdData::instanse().ReadResponce(*block);
    if (auto* block = answer["game_record"]) HandOutGameRecord(*block);
    if (auto* block = answer["target_data"]) global.ReadTargetData(*block);
    if (auto* block = answer["friend"]) FriendDataManager::instance().ReadResponce(*block);
    if (auto* block = answer["block"]) global.ReadBlockList(*block);
    if (auto* block = answer["gift"]) HandOutGifts(*block);
    if (auto* block = answer["news"]) HandOutNews(*block);
    if (auto* block = answer["event_data"]) HandOutEvents(*block);
    if (auto* block = answer["ranking"]) RankingDataManager::instance().OnWriteServerData(*block);
    if (auto* block = answer["event_user"]) EventUserData::instanse().OnWriteServerData(*block);
    if (auto* block = answer["event_ranking"]) EventRankingDataManager::instance().OnWriteServerData(*block);
    if (auto* block = answer["challenge_progress"]) ChallengeWorldDataManager::instanse().ReadResponce(*block);
    if (auto* block = answer["ngword"]) NgWordData::instance().ReadResponce(*block);
    if (auto* block = answer["switch"]) ServerSwitchData::instance().ReadResponce(*block);
}

}  // namespace luminar
