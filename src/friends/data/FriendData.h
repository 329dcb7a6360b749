#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/Constants.h"

namespace luminar {

class MyJsonObject;

/// Another user as the server's friend list knows him: a friend, a request either way, or a block.
class FriendData final {
public:
    /// The games between him and the player.
    struct FriendRecordData {
        int winNum = 0;
        int loseNum = 0;
        int drawNum = 0;
    };

    std::string userId = Constants::NONE_SET_USER_ID;
    /// As he typed it. What may be shown is `userName`.
    std::string userNameIn = Constants::DEFAULT_USER_NAME();
    FriendState friendState = FriendState::NONE;
    BlockState blockState = BlockState::NONE;
    std::string friendCode;
    /// By the server's kind of game.
    OrderedMap<int, FriendRecordData> dicFriendRecordData;
    UserNameState nameState{};
    int nameVer = 0;
    std::string deviceName = "DeviceName";

    /// A code of nine characters in three groups; any other as it is.
    static std::string ConvertViewCode(std::string_view code);

    /// Takes one element of an answer's "friend" block.
    void ReadResponce(const MyJsonObject& element);
    std::string userName() const;
    /// Whether the player blocks him.
    bool IsBlocked() const { return blockState == BlockState::OWN || blockState == BlockState::EACH_OTHER; }
};

}  // namespace luminar
