/*
 * Holds the player's saved record: a short identity, then a table of numbered settings. The
 * defaults go in before a load, because `ReadParams` learns each value's type from them. The stamp
 * list passes through `FullHand` whenever it is defaulted, read or changed here, which keeps out
 * duplicates and stamps that cannot be pushed.
 */
#include "core/user/UserData.h"

#include "base/Numbers.h"
#include "matchview/data/StampDataManager.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

constexpr int DEFAULT_MODE_SELECT_INDEX = 5;

DateTime Today() {
    return Clock::Now().Date();
}

/// The first five different stamps that can be pushed, filled up from the default set.
std::vector<StampType> FullHand(std::vector<StampType> wanted) {
    // The defaults go behind the wanted stamps and so only fill the places left: with three usable
    // wanted stamps, the first two defaults that can be pushed and are not yet held complete the
    // five.
    wanted.insert(wanted.end(), Constants::DEFAULT_STAMP_SET.begin(), Constants::DEFAULT_STAMP_SET.end());
    std::vector<StampType> hand;
    for (const StampType stamp : wanted) {
        if (Count(hand) == Constants::STAMP_CAP_NUM) break;
        if (StampDataManager::IsPushStamp(stamp) && !Holds(hand, stamp)) hand.push_back(stamp);
    }
    return hand;
}

}  // namespace

UserData& UserData::instance() {
    return Lazy<UserData>();
}

// A new key needs a line here, or its stored value cannot be read back.
void UserData::OnSetDefault() {
    userInfoData = {};
    SetParam(SaveType::NG_VIEW_FLG, false);
    SetParam(SaveType::STAMP_LIST, FullHand({}));
    SetParam(SaveType::LOBBY_WARNNING_VIEW_DATE, Today().AddDays(-1));
    SetParam(SaveType::MODE_SELECT_INDEX, DEFAULT_MODE_SELECT_INDEX);
    SetParam(SaveType::CUSTOMER_CODE_FLG, false);
    SetParam(SaveType::PLAY_END_INTERSTITIAL_CNT, 0);
    SetParam(SaveType::OPEN_MISSION_FLG, false);
    SetParam(SaveType::OPEN_COLLECTION_FLG, false);
    SetParam(SaveType::IN_COLLECTION_FLG, false);
    SetParam(SaveType::FIRST_VIEW_MODE_1P, false);
    SetParam(SaveType::FIRST_VIEW_MODE_VS, false);
    SetParam(SaveType::INDUCATION_TOL_MEK, 0);
    SetParam(SaveType::PLAY_END_AD_MOVIE_CNT, 0);
    SetParam(SaveType::CHANGE_USER_ICON_DATE, {});
    SetParam(SaveType::CHANGE_USER_NAME_DATE, {});
    SetParam(SaveType::REVEW_NUM, 0);
    SetParam(SaveType::CHALLENGE_USE_LIFE, true);
}

void UserData::OnWrite(BinaryWriter& writer) const {
    userInfoData.WriteIdentity(writer);
    WriteParams(writer);
}

void UserData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // Nothing of another version's body is read, since its numbers may mean other types. `Load`
    // then saves these defaults under the current version.
    if (readVersion != version) return OnSetDefault();
    userInfoData = UserInfoData::ReadIdentity(reader);
    ReadParams(reader);
    // A stored stamp that can no longer be pushed drops out here, and a default takes its place.
    SetParam(SaveType::STAMP_LIST, FullHand(GetParam(SaveType::STAMP_LIST)));
}

void UserData::SetStampList(StampType stampType, bool widthSaveFlg) {
    std::vector<StampType> stamps = GetParam(SaveType::STAMP_LIST);
    // A stamp already held keeps its place. A new one pushes out the last: F added to A, B, C, D,
    // E gives F, A, B, C, D.
    if (!Holds(stamps, stampType)) stamps.insert(stamps.begin(), stampType);
    SetParam(SaveType::STAMP_LIST, FullHand(std::move(stamps)));
    if (widthSaveFlg) Save();
}

// Both dates lack a time of day: a change at 23:59 on the 4th allows the next from 00:00 on the
// 5th.
bool UserData::CheckCanChangeUserIcon() const {
    return GetParam(SaveType::CHANGE_USER_ICON_DATE) < Today();
}

bool UserData::CheckCanChangeUserName() const {
    return GetParam(SaveType::CHANGE_USER_NAME_DATE) < Today();
}

void UserData::SetChangeUserIcon() {
    SetParam(SaveType::CHANGE_USER_ICON_DATE, Today());
    Save();
}

void UserData::SetChangeUserName() {
    SetParam(SaveType::CHANGE_USER_NAME_DATE, Today());
    Save();
}

}  // namespace luminar
