/*
 * Translates between a room's property table and the values the game uses. Both directions turn a
 * `Key` into its wire name through `Constants::GetCPK`, so writers and getters agree on names. The
 * writers fill a table, `CreateRoomOption` makes the room's options from it, and the getters read
 * from a `RoomInfo`, which `CurrentRoom` builds for the room the player is in.
 */
#include "online/session/RoomProperties.h"

#include "base/Numbers.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "online/session/Realtime.h"

namespace luminar {

std::vector<std::string> RoomProperties::CreatePropertiesForLobby(const PropertyTable& properties) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties) keys.push_back(key);
    return keys;
}

RoomOptions RoomProperties::CreateRoomOption(const PropertyTable& properties, int maxPlayers) {
    // `maxPlayers` must lie between 0 and 255, since the cast keeps only the low eight bits.
    return {static_cast<std::uint8_t>(maxPlayers), properties, CreatePropertiesForLobby(properties)};
}

void RoomProperties::SetOwnProperties(PropertyTable& table, GameMode gameMode) {
    // Taking the own user through the general method keeps both kinds of advertisement alike in
    // their fields.
    SetUserProperties(table, UserData::instance().userInfoData, gameMode);
}

void RoomProperties::SetUserProperties(PropertyTable& table, const UserInfoData& user, GameMode gameMode) {
    SetUserIdPropertie(table, user.userId);
    // The name that every mode may show: a name the moderators refused never reaches the games of strangers.
    SetUserNamePropertie(table, user.GetUserName(GameMode::ALL));
    // The state travels as a plain integer, and `GetUserNameStatePropertie` reads it back as one.
    SetUserNameStatePropertie(table, ToInt(user.nameState));
    SetUserDeviceNamePropertie(table, user.deviceName);
    // The streak is stored as text, so `GetWinChain` returns text too: a streak of 3 is written as
    // "3".
    SetChainWinNum(table, ChainWinText(user.userId, gameMode));
}

std::string RoomProperties::ChainWinText(const std::string& userId, GameMode gameMode) {
    using Kind = UserRecord::DATA_TYPE;
    // Looks up the record only when called, so a mode that falls to the default touches no record.
    const auto streak = [&](Kind kind) { return std::to_string(UserRecord::instanse().GetData(userId, kind).seq_now); };
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return streak(Kind::ONLINE_FREE);
    // The record names this kind differently from the mode, so the two enums cannot be converted
    // by cast.
    case GameMode::ONLINE_RANKING: return streak(Kind::ONLINE_TOURNAMENT);
    case GameMode::ONLINE_PASSWORD: return streak(Kind::ONLINE_PASSWORD);
    default: return "0";
    }
}

int RoomProperties::GetUserNameStatePropertie(const RoomInfo& room) {
    // A room that does not state the name's state counts as `NONE_CHECK`, not as one whose name
    // has passed.
    return PropertyOr(room.properties, Constants::GetCPK(Key::USER_NAME_STATE), ToInt(UserNameState::NONE_CHECK));
}

bool RoomProperties::CheckSetTargetPropertie(const RoomInfo& room, Key key) {
    // Asks only whether the key is present, whatever its value or type. The getters cannot tell a
    // missing property from one that holds their default.
    return room.properties.Contains(Constants::GetCPK(key));
}

RoomInfo RoomProperties::CurrentRoom() {
    const RealtimeClient& client = Realtime();
    // The player count is taken from the members at this moment; the result is a snapshot that
    // does not follow later changes.
    return {client.roomName(), client.roomOptions().maxPlayers, static_cast<std::uint8_t>(client.members().size()),
            client.roomOptions().properties};
}

void RoomProperties::Set(PropertyTable& table, Key key, RealtimeValue value) {
    // The one place where the setters reach the table, so a key's wire name is decided here for
    // all of them.
    table.Set(Constants::GetCPK(key), std::move(value));
}

std::string RoomProperties::Text(const RoomInfo& room, Key key) {
    return PropertyOr<std::string>(room.properties, Constants::GetCPK(key));
}

}  // namespace luminar
