#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Constants.h"

namespace luminar {

class BinaryReader;
class BinaryWriter;
class MyJsonObject;

/// A user's public profile, as the server reports it.
class UserInfoData final {
public:
    static constexpr int INIT_ICON_VERSION = 0;

    std::string userId = Constants::NONE_SET_USER_ID;
    /// As registered. What may be shown is `GetUserName`.
    std::string userNameIn = Constants::DEFAULT_USER_NAME();
    int userStatus = 0;
    std::string friendCode;
    /// Whether the user has uploaded an icon.
    bool iconFlg = false;
    UserIconState iconState = UserIconState::NONE_CHECK;
    int iconVer = INIT_ICON_VERSION;
    FriendState friendState = FriendState::NONE;
    BlockState blockState = BlockState::NONE;
    /// 1 once the user has registered a name.
    int nameExistingFlg = 1;
    UserNameState nameState = UserNameState::NONE_CHECK;
    int nameVer = 0;
    std::string deviceName = "DeviceName";
    MOBILE_PF_CODE_PATTERN pfCode{};

    UserInfoData() = default;
    UserInfoData(std::string_view userId, UserIconState iconState, int iconVer);

    /// The profile of the computer or of one of the two players on this device; nothing for any other id.
    static std::optional<UserInfoData> MadeUp(std::string_view userId);
    /// A copy of the player's own profile, or a nameless stand-in for anybody else.
    static UserInfoData GetUserInfo(std::string_view userId);

    void SetUserInfoData(std::string_view newUserId, UserIconState newIconState, int newIconVer);
    void SetFriendState(FriendState state) { friendState = state; }

    /// The registered name where the moderators allow it in this mode, else the device's.
    std::string GetUserName(GameMode mode) const;
    std::string GetDeviceName() const { return Constants::DeviceNameAsUserName(deviceName); }

    /// Takes the "user_data" block out of a whole answer.
    void ReadResponceMyData(const MyJsonObject& answer);
    /// Takes one element of "target_data", and files the statistics that come with it.
    void ReadResponceTargetData(const MyJsonObject& element);

    /// The part of a profile that records keep: the id and the icon's state and version.
    void WriteIdentity(BinaryWriter& writer) const;
    static UserInfoData ReadIdentity(BinaryReader& reader);

private:
    void ReadPublicMembers(const MyJsonObject& user);
    bool MayShowName(GameMode mode) const;
};

}  // namespace luminar
