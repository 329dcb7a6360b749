/*
 * Fills profiles from server answers, from the identity kept in saved records or from constants
 * for made-up players, and decides which name may be shown. Answers are merged: a field that is
 * absent leaves the value already held.
 */
#include "core/user/UserInfoData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"

namespace luminar {

namespace {

/// Null for a real user.
const char* MadeUpName(std::string_view userId) {
    if (userId == Constants::NPC_USER_ID) return Constants::NPC_DEFAULT_NAME;
    if (userId == Constants::NPC_USER_ID_LOCAL_FRIEND_1) return Constants::NPC_DEFAULT_LOCAL_FRIEND_1_NAME;
    if (userId == Constants::NPC_USER_ID_LOCAL_FRIEND_2) return Constants::NPC_DEFAULT_LOCAL_FRIEND_2_NAME;
    return nullptr;
}

}  // namespace

UserInfoData::UserInfoData(std::string_view userId, UserIconState iconState, int iconVer)
    : userId(userId), iconState(iconState), iconVer(iconVer), pfCode(MOBILE_PF_CODE_PATTERN::ANDROID) {}

std::optional<UserInfoData> UserInfoData::MadeUp(std::string_view userId) {
    const char* name = MadeUpName(userId);
    if (!name) return std::nullopt;
    UserInfoData profile(userId, UserIconState::NONE_CHECK, INIT_ICON_VERSION);
    profile.userNameIn = name;
    return profile;
}

UserInfoData UserInfoData::GetUserInfo(std::string_view userId) {
    if (UserData::IsOwnId(userId)) return UserData::instance().userInfoData;
    // `MadeUpName` knows this id, so the optional is never empty here.
    UserInfoData profile = *MadeUp(Constants::NPC_USER_ID);
    if (userId != Constants::NPC_USER_ID) profile.userNameIn = "他プレイヤー";
    return profile;
}

void UserInfoData::SetUserInfoData(std::string_view newUserId, UserIconState newIconState, int newIconVer) {
    userId = newUserId;
    iconState = newIconState;
    iconVer = newIconVer;
}

std::string UserInfoData::GetUserName(GameMode mode) const {
    return MayShowName(mode) ? userNameIn : GetDeviceName();
}

bool UserInfoData::MayShowName(GameMode mode) const {
    // Comes first because a made-up name does not depend on any state from the server.
    if (MadeUpName(userId)) return true;
    if (nameExistingFlg != 1) return false;
    // A name not yet checked is shown like an approved one. Of the other states, only `SOME_NG`
    // goes on to the rules by mode.
    if (nameState == UserNameState::NONE_CHECK || nameState == UserNameState::OK) return true;
    if (nameState != UserNameState::SOME_NG) return false;

    if (UserData::IsOwnId(userId) || mode == GameMode::ONLINE_PASSWORD) return true;
    // In `ONLINE_RANKING`, for instance, a friend's `SOME_NG` name is shown, while a stranger's
    // gives way to the device name.
    const bool inPublic = mode == GameMode::ONLINE_FREE || mode == GameMode::ONLINE_RANKING || mode == GameMode::ALL;
    return inPublic && friendState == FriendState::OK;
}

void UserInfoData::ReadPublicMembers(const MyJsonObject& user) {
    // The ids arrive as numbers and are kept as text; the check stops an absent one from replacing
    // the id held.
    if (user.HasField("id")) userId = std::to_string(user.GetFieldInt("id"));
    if (user.HasField("friend_id")) friendCode = std::to_string(user.GetFieldInt("friend_id"));
    userNameIn = user.GetFieldString("name", userNameIn);
    // The flag serves as its own fallback: true turns into 1 and passes the comparison, false
    // turns into 0 and fails it, so an absent field changes nothing.
    iconFlg = user.GetFieldInt("icon_existing_flg", iconFlg) == 1;
    iconState = user.GetFieldEnum("icon_status", iconState);
    iconVer = user.GetFieldInt("icon_ver", iconVer);
    nameExistingFlg = user.GetFieldInt("name_existing_flg", nameExistingFlg);
    nameState = user.GetFieldEnum("name_status", nameState);
    nameVer = user.GetFieldInt("name_ver", nameVer);
    deviceName = user.GetFieldString("device", deviceName);
}

void UserInfoData::ReadResponceMyData(const MyJsonObject& answer) {
    const MyJsonObject* user = answer.GetField("user_data");
    if (!user) return;
    ReadPublicMembers(*user);
    userStatus = user->GetFieldInt("status", userStatus);
}

void UserInfoData::ReadResponceTargetData(const MyJsonObject& element) {
    const MyJsonObject* user = element.GetField("user");
    if (!user) return;
    ReadPublicMembers(*user);
    friendState = user->GetFieldEnum("friend_status", friendState);
    blockState = user->GetFieldEnum("friend_block", blockState);
    // Must follow `ReadPublicMembers`, which sets `userId`; otherwise the statistics would be
    // filed under the previous id. They lie beside "user", so the whole element is passed.
    UserRecord::instanse().ReadOnlineRecords(userId, element);
}

void UserInfoData::WriteIdentity(BinaryWriter& writer) const {
    writer.WriteString(userId);
    writer.WriteEnum(iconState);
    writer.WriteInt32(iconVer);
}

UserInfoData UserInfoData::ReadIdentity(BinaryReader& reader) {
    // The braces matter: they evaluate the reads from left to right, in the order of
    // `WriteIdentity`. Arguments in parentheses have no such guarantee.
    return {reader.ReadString(), reader.ReadEnum<UserIconState>(), reader.ReadInt32()};
}

}  // namespace luminar
