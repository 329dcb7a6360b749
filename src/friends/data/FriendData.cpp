/*
 * Turns one element of the server's answer into a user entry and decides which name of his may be
 * shown. `ReadResponce` stores the raw name with its check state, and `userName` weighs them at
 * each call, so a changed state takes effect at once.
 */
#include "friends/data/FriendData.h"

#include <fmt/core.h>
#include <climits>

#include "core/MyJsonObject.h"
#include "core/util/Util.h"

namespace luminar {

std::string FriendData::ConvertViewCode(std::string_view code) {
    // "123456789" becomes "123 456 789", while "12345" comes back unchanged.
    if (code.size() != 9) return std::string(code);
    return fmt::format("{} {} {}", code.substr(0, 3), code.substr(3, 3), code.substr(6));
}

void FriendData::ReadResponce(const MyJsonObject& element) {
    userId = std::to_string(element.GetFieldInt("id", -1));
    userNameIn = element.GetFieldString("name");
    friendState = element.GetFieldEnum<FriendState>("status");
    blockState = element.GetFieldEnum<BlockState>("block");
    friendCode = std::to_string(element.GetFieldInt("friend_id"));
    // The present value serves as the fallback here and in the next two lines, so a missing field
    // leaves it alone.
    nameState = element.GetFieldEnum("name_status", nameState);
    nameVer = element.GetFieldInt("name_ver", nameVer);
    deviceName = element.GetFieldString("device", deviceName);

    // The counts below are added up, so a second reading into the same entry would double them
    // without this.
    dicFriendRecordData.Clear();
    for (const MyJsonObject& games : element.GetFieldList("record")) {
        FriendRecordData& record = dicFriendRecordData[games.GetFieldInt("type")];
        // Records of the same type are summed into one entry: wins of 3 and 4 give 7. The sum
        // stops at `INT_MAX` instead of overflowing.
        record.winNum = Util::AddValueWithCap(record.winNum, games.GetFieldInt("win"), INT_MAX);
        record.loseNum = Util::AddValueWithCap(record.loseNum, games.GetFieldInt("lose"), INT_MAX);
        record.drawNum = Util::AddValueWithCap(record.drawNum, games.GetFieldInt("draw"), INT_MAX);
    }
}

std::string FriendData::userName() const {
    // In these two states only a friend sees the typed name; anyone else sees one made from the
    // device name. In `OK` everybody sees it, and in any other state nobody does.
    const bool forFriendsOnly = nameState == UserNameState::NONE_CHECK || nameState == UserNameState::SOME_NG;
    const bool allowed = nameState == UserNameState::OK || (forFriendsOnly && friendState == FriendState::OK);
    return allowed ? userNameIn : Constants::DeviceNameAsUserName(deviceName);
}

}  // namespace luminar
