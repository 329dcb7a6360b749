#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "core/Constants.h"
#include "core/remote/ServerConstantsData.h"
#include "core/user/UserInfoData.h"
#include "online/data/RuleSetData.h"
#include "records/data/GameHistoryData.h"

namespace luminar {

/// What scenes hand to one another and what the server last said. Nothing here is saved.
class GlobalData final {
public:
    static GlobalData& instance();

    // The next or the running game

    GameMode gameMode = GameMode::ARCADE;
    /// The game to replay.
    std::optional<GameHistoryData::Data> gameHistoryData;
    RuleSetData selectRuleSetData{""};
    int arcadeSelectLevelIndex = 0;
    int offlineSelectColorIndex = 0;
    int dailySelectDay = 1;
    /// The picture of which a piece has just been won.
    int getPieceCollectionId = Constants::COLLECTION_NONE_ID;
    ReverseType storneReverseType = ReverseType::PLAYER;
    /// Whether techniques are named.
    bool techniqueFlag = true;

    // From the server

    ServerConstantsData serverConstantsData;
    /// As of the last answer; it stands still between answers.
    DateTime serverTime;
    std::string forceVerUpVersion;
    /// The user ids of the last "block" answer.
    std::vector<std::string> tmpBlockList;

    // Lives

    /// As the server last counted them.
    int nowLife = 0;
    /// The `LifeClock` second at which the running recovery period began.
    std::int64_t lifeRecoveryTime = 0;
    /// Recovered and spent since the server's count.
    int localRecoveryLifeNumber = 0;
    int localUseLifeNumber = 0;
    /// A new count has come that no life display has shown yet.
    bool lifeServerFlag = false;

    bool friendInvitationFlag = false;
    bool devflgHideAd = false;
    bool devflgViewDebStr;

    GlobalData();

    /// The player's own profile, a made-up one for the computer and the two local players, or a cached one; else null.
    std::shared_ptr<UserInfoData> GetUserInfo(std::string_view userId) const;
    void SetUserInfo(UserInfoData info);
    std::vector<std::shared_ptr<UserInfoData>> GetUserInfoList() const;
    void ClearUserInfo() { dicUserInfo.Clear(); }

    /// The device's clock in whole seconds.
    static std::int64_t LifeClock();
    /// Until the next life that has not been counted yet; 0 or less once it is due.
    std::int64_t SecondsToNextLife() const;
    /// Counts the lives that have recovered by now, and gives the sum. Those spent locally are not taken off.
    int GetLifeNow();

    /// Take the blocks "life_data", "target_data" and "block" of an answer, once `serverTime` is that answer's.
    void ReadLifeData(const MyJsonObject& block);
    void ReadTargetData(const MyJsonObject& block);
    void ReadBlockList(const MyJsonObject& block);

private:
    OrderedMap<std::string, std::shared_ptr<UserInfoData>> dicUserInfo;
};

}  // namespace luminar
