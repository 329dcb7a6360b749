#pragma once

#include <boost/describe/enum.hpp>
#include <type_traits>

#include "core/Constants.h"
#include "platform/realtime/RoomMember.h"

namespace luminar {

/// One participant of an online room: a member, or the computer that stands in for a missing opponent. His role lives
/// in his player properties, whose format the static readers and writers here fix. A value of the wrong type counts as
/// missing.
class GamePlayerData final {
public:
    enum class State { NONE, IN_ROOM, WAIT, SPECTATOR, PLAYER1, PLAYER2 };
    BOOST_DESCRIBE_NESTED_ENUM(State, NONE, IN_ROOM, WAIT, SPECTATOR, PLAYER1, PLAYER2)

    using Key = PlayerCustomPropertyKey;

    void SetData(int actorNumber) { photonPlayerId = actorNumber; }
    /// Publishes the role.
    void SetData(int actorNumber, std::string id, State role);
    /// Does not publish the role.
    void SetData(int actorNumber, std::string id, State role, std::shared_ptr<PropertyTable> table);
    void SetPlayerCustomProperties(std::shared_ptr<PropertyTable> table) { customProperties = std::move(table); }

    State state() const;
    /// With the flag the role also goes into the table of the member with this user id, and, when that is the local
    /// member, to the room: a device speaks for nobody else.
    void ChangeState(State nextState, bool changeCustomPropertiesFlg);

    bool isPlayer() const { return state() == State::PLAYER1 || state() == State::PLAYER2; }
    bool isSpectator() const { return state() == State::SPECTATOR; }
    bool isWait() const { return state() == State::WAIT; }

    /// The member's live table while he is in the room, else the stored one.
    PropertyTable& CustomProperties() const;

    std::string GetUserName() const { return Read<std::string>(*customProperties, Key::PLAYER_NAME); }
    int GetPlayerState() const { return static_cast<int>(state()); }
    int GetGameState() const { return Read<int>(*customProperties, Key::GAME_STATE); }
    int GetGameMode() const { return Read<int>(*customProperties, Key::GAME_MODE); }

    /// The own id, name and game mode, no role, and the game screen's first state.
    static PropertyTable CreateCustomPlayerProperties();

    /// `Value` is text, an int or an enumeration, here and below.
    template <class Value>
    static void SetCustomProperties(PropertyTable& table, Key key, const Value& value) {
        table.Set(Constants::GetPCPK(key), static_cast<Stored<Value>>(value));
    }

    template <class Value>
    static Value Read(const PropertyTable& table, Key key, Value fallback = {}) {
        const auto* stored = FindProperty<Stored<Value>>(table, Constants::GetPCPK(key));
        return stored ? static_cast<Value>(*stored) : fallback;
    }

    /// These two leave `value` as it is when the property is missing.
    template <class Value>
    static void GetCustomProperties(const PropertyTable& table, Key key, Value& value) {
        if (!table.Contains(Constants::GetPCPK(key))) LogMissing(key);
        value = Read(table, key, value);
    }
    template <class Value>
    static void GetCustomProperties(const RoomMember* player, Key key, Value& value) {
        if (player) value = Read(*player->properties, key, value);
    }

    /// Members of the current room, or null. The pointers are good for this frame.
    static const RoomMember* PhotonPlayerFind(int photonPlayerId);
    static const RoomMember* GetPhotonPlayerFromPlayerId(int photonPlayerId) {
        return PhotonPlayerFind(photonPlayerId);
    }
    static const RoomMember* GetPhotonPlayerFromUserId(const std::string& targetUserId);

    static std::string GetPlayerUserId(const RoomMember* player);
    static std::string GetPlayerUserName(const RoomMember* player);
    static State GetPlayerState(const RoomMember* player);
    static int GetGameMode(const RoomMember* player);

    int photonPlayerId = Constants::NPC_PHOTON_ID;
    std::string userId;
    /// The member has left the room. The game screen clears it when he is back.
    bool leaveFlg = false;
    /// For a member, the very table that the realtime client keeps for him. Never null.
    std::shared_ptr<PropertyTable> customProperties = std::make_shared<PropertyTable>();

private:
    template <class Value>
    using Stored = std::conditional_t<std::is_convertible_v<Value, std::string>, std::string, std::int32_t>;

    static void LogMissing(Key key);
};

/// Shared, so that a record stays readable while it is being taken out of the room.
using GamePlayer = std::shared_ptr<GamePlayerData>;

}  // namespace luminar
