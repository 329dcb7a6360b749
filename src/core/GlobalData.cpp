/*
 * Keeps the state of one run that scenes share: cached profiles, the block list and the life
 * count. The Read methods fill it from a server answer. ReadLifeData turns the server's time into
 * seconds of the device's clock, and GetLifeNow and SecondsToNextLife count on from there until
 * the next answer starts the count afresh.
 */
#include "core/GlobalData.h"

#include <unordered_set>

#include "base/Numbers.h"
#include "base/Result.h"
#include "core/AnswerKeys.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"

namespace luminar {

GlobalData& GlobalData::instance() {
    return Lazy<GlobalData>();
}

GlobalData::GlobalData() : devflgViewDebStr(Application::IsDebugBuild()) {}

std::shared_ptr<UserInfoData> GlobalData::GetUserInfo(std::string_view userId) const {
    if (UserData::IsOwnId(userId)) {
        return {std::shared_ptr<void>(), &UserData::instance().userInfoData};  // needs no owner: it lasts for the run
    }
    // Made anew at each call: what a caller changes in it does not reach the next caller.
    if (auto madeUp = UserInfoData::MadeUp(userId)) return std::make_shared<UserInfoData>(std::move(*madeUp));
    return dicUserInfo.ValueOr(userId);
}

void GlobalData::SetUserInfo(UserInfoData info) {
    const auto profile = std::make_shared<UserInfoData>(std::move(info));
    dicUserInfo.Set(profile->userId, profile);
}

std::vector<std::shared_ptr<UserInfoData>> GlobalData::GetUserInfoList() const {
    std::vector<std::shared_ptr<UserInfoData>> profiles;
    for (const auto& [userId, profile] : dicUserInfo) profiles.push_back(profile);
    return profiles;
}

std::int64_t GlobalData::LifeClock() {
    return Clock::Now().ticks / TimeSpan::TICKS_PER_SECOND;
}

// With a period of 600 s begun at 1000 and one life already counted here, the next is due at 1000
// + 600 * 2 = 2200, so at 2150 this gives 50.
std::int64_t GlobalData::SecondsToNextLife() const {
    return lifeRecoveryTime + serverConstantsData.lifeRecoveryTime * (std::int64_t{localRecoveryLifeNumber} + 1) -
           LifeClock();
}

int GlobalData::GetLifeNow() {
    // Several periods may have passed since the last call, so this catches up life by life, and
    // the maximum ends the loop.
    while (nowLife + localRecoveryLifeNumber < serverConstantsData.lifeRecoveryMax && SecondsToNextLife() <= 0) {
        ++localRecoveryLifeNumber;
    }
    return nowLife + localRecoveryLifeNumber;
}

void GlobalData::ReadLifeData(const MyJsonObject& block) {
    const auto periodStart =
        block.GetFieldString(CRK_LIFEDATA_TIME) == "0" ? serverTime : block.GetFieldDate(CRK_LIFEDATA_TIME);
    if (!periodStart) throw FormatError("life_time is no date");

    nowLife = block.GetFieldInt(CRK_LIFEDATA_CURRENT);
    // Only the elapsed time is taken from the server: if 90 s of the period had passed and the
    // device's clock shows 5000, it began at 4910, however far the two clocks differ.
    lifeRecoveryTime = LifeClock() - (serverTime - *periodStart).ticks / TimeSpan::TICKS_PER_SECOND;
    // The new count holds all that was counted here.
    localRecoveryLifeNumber = 0;
    localUseLifeNumber = 0;
    lifeServerFlag = true;
}

void GlobalData::ReadTargetData(const MyJsonObject& block) {
    for (const MyJsonObject& element : block.list) {
        UserInfoData profile;
        profile.ReadResponceTargetData(element);
        if (profile.userId != Constants::NONE_SET_USER_ID) SetUserInfo(std::move(profile));
    }
}

void GlobalData::ReadBlockList(const MyJsonObject& block) {
    std::vector<std::string> userIds;
    std::unordered_set<std::string> seen;
    for (const MyJsonObject& element : block.list) {
        std::string userId = std::to_string(element.GetFieldInt(CRK_BLOCK_ID, -1));
        if (seen.insert(userId).second) userIds.push_back(std::move(userId));
    }
    // Replaced only once each id has been read, so a throw leaves the former list.
    tmpBlockList = std::move(userIds);
}

}  // namespace luminar
