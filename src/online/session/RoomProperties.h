#pragma once

#include "core/Constants.h"
#include "realtime_wire/Rooms.h"

namespace luminar {

class UserInfoData;

/// Reads and writes the properties by which a room advertises itself. A getter gives its default for a value that is
/// missing or of the wrong type. `PhotonConnectManager` offers all of these under its own name.
struct RoomProperties {
    using Key = CustomPropertyKey;

    static PropertyTable CreateCustomRoomProperties() { return {}; }
    static std::vector<std::string> CreatePropertiesForLobby(const PropertyTable& properties);
    /// Every property is listed in the lobby.
    static RoomOptions CreateRoomOption(const PropertyTable& properties, int maxPlayers);

    /// Writes the player's own id, name, name state, device and win streak in that mode.
    static void SetOwnProperties(PropertyTable& table, GameMode gameMode);
    /// The same for any user.
    static void SetUserProperties(PropertyTable& table, const UserInfoData& user, GameMode gameMode);
    /// A user's current win streak as a room of that mode shows it: "0" in a friend room or without a record.
    static std::string ChainWinText(const std::string& userId, GameMode gameMode);

    static void SetUserIdPropertie(PropertyTable& table, std::string id) { Set(table, Key::USER_ID, id); }
    static void SetUserNamePropertie(PropertyTable& table, std::string name) { Set(table, Key::USER_NAME, name); }
    static void SetUserNameStatePropertie(PropertyTable& table, int state) { Set(table, Key::USER_NAME_STATE, state); }
    static void SetUserDeviceNamePropertie(PropertyTable& table, std::string name) {
        Set(table, Key::USER_DEVICE_NAME, name);
    }
    static void SetChainWinNum(PropertyTable& table, std::string wins) { Set(table, Key::CHAIN_WIN_NUM, wins); }
    /// `list` comes from `EncodePermittedUsers`.
    static void SetPermitionUserId(PropertyTable& table, std::string list) {
        Set(table, Key::PERMISSION_USER_ID, list);
    }
    static void SetPasswordPropertie(PropertyTable& table, std::string password) {
        Set(table, Key::PASSWORD, password);
    }
    static void SetRule(PropertyTable& table, std::string rule) { Set(table, Key::RULE, rule); }

    static std::string GetUserIdPropertie(const RoomInfo& room) { return Text(room, Key::USER_ID); }
    static std::string GetUserNamePropertie(const RoomInfo& room) { return Text(room, Key::USER_NAME); }
    static int GetUserNameStatePropertie(const RoomInfo& room);
    static std::string GetUserDeviceNamePropertie(const RoomInfo& room) { return Text(room, Key::USER_DEVICE_NAME); }
    static std::string GetWinChain(const RoomInfo& room) { return Text(room, Key::CHAIN_WIN_NUM); }
    static std::string GetPermissonUserId(const RoomInfo& room) { return Text(room, Key::PERMISSION_USER_ID); }
    static std::string GetPasswordPropertie(const RoomInfo& room) { return Text(room, Key::PASSWORD); }
    static std::string GetRule(const RoomInfo& room) { return Text(room, Key::RULE); }

    static bool CheckSetTargetPropertie(const RoomInfo& room, Key key);

    /// The room the player is in, with all of its properties, in the form that the getters take.
    static RoomInfo CurrentRoom();

private:
    static void Set(PropertyTable& table, Key key, RealtimeValue value);
    static std::string Text(const RoomInfo& room, Key key);
};

}  // namespace luminar
