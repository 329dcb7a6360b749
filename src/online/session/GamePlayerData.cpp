/*
 * Keeps a participant's role and details in a property table, as text and integers under fixed
 * keys. The role has no field of its own: `state()` reads it from the table and `ChangeState`
 * writes it there, so whoever shares the table sees the change at once. The static look-ups work
 * on the members of the current room and answer null with a default.
 */
#include "online/session/GamePlayerData.h"

#include "base/EnumName.h"
#include "base/Log.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "match/data/GameState.h"
#include "online/session/Realtime.h"

namespace luminar {

BOOST_DESCRIBE_ENUM(PlayerCustomPropertyKey, PLAYER_ID, PLAYER_NAME, PLAYER_STATE, GAME_STATE, GAME_MODE)

namespace {

// The table holds a bare integer, which may match no enumerator. Such a number reads as NONE, so
// callers can compare and subtract roles without checking the range.
GamePlayerData::State RoleIn(const PropertyTable& table) {
    const auto role = GamePlayerData::Read<GamePlayerData::State>(table, GamePlayerData::Key::PLAYER_STATE);
    return IsEnumerator(role) ? role : GamePlayerData::State::NONE;
}

}  // namespace

void GamePlayerData::SetData(int actorNumber, std::string id, State role) {
    // Sets the ids first, because `ChangeState` finds the member to publish for by `userId`.
    SetData(actorNumber, std::move(id), role, customProperties);
    ChangeState(role, true);
}

void GamePlayerData::SetData(int actorNumber, std::string id, State role, std::shared_ptr<PropertyTable> table) {
    photonPlayerId = actorNumber;
    userId = std::move(id);
    customProperties = std::move(table);
    // The table has been exchanged by now, so the role lands in the new one and the old one keeps
    // what it had.
    ChangeState(role, false);
}

GamePlayerData::State GamePlayerData::state() const {
    return RoleIn(*customProperties);
}

void GamePlayerData::ChangeState(State nextState, bool changeCustomPropertiesFlg) {
    SetCustomProperties(*customProperties, Key::PLAYER_STATE, nextState);
    // Without the flag, or for a user who is no member, such as the computer, the change ends with
    // the record's own table.
    const RoomMember* member = changeCustomPropertiesFlg ? GetPhotonPlayerFromUserId(userId) : nullptr;
    if (!member) return;
    SetCustomProperties(*member->properties, Key::PLAYER_STATE, nextState);
    if (member->isLocal) Realtime().PublishLocalProperties();
}

PropertyTable& GamePlayerData::CustomProperties() const {
    // Looks the member up by actor number, while `ChangeState` goes by user id, so a record needs
    // both to be right.
    const RoomMember* member = PhotonPlayerFind(photonPlayerId);
    return member ? *member->properties : *customProperties;
}

PropertyTable GamePlayerData::CreateCustomPlayerProperties() {
    PropertyTable table;
    SetCustomProperties(table, Key::PLAYER_ID, UserData::OwnId());
    SetCustomProperties(table, Key::PLAYER_NAME, UserData::instance().userInfoData.GetUserName(GameMode::ALL));
    SetCustomProperties(table, Key::PLAYER_STATE, State::NONE);
    SetCustomProperties(table, Key::GAME_STATE, GameState::INIT);
    SetCustomProperties(table, Key::GAME_MODE, GlobalData::instance().gameMode);
    return table;
}

const RoomMember* GamePlayerData::PhotonPlayerFind(int photonPlayerId) {
    return Realtime().FindMember(photonPlayerId);
}

const RoomMember* GamePlayerData::GetPhotonPlayerFromUserId(const std::string& targetUserId) {
    for (const RoomMember& member : Realtime().members()) {
        // Compares the id that the member's properties give, not `member.userId`. The first match
        // wins.
        if (Read<std::string>(*member.properties, Key::PLAYER_ID) == targetUserId) return &member;
    }
    return nullptr;
}

// Null and a missing id both give NONE_SET_USER_ID, where the name look-up gives empty text.
std::string GamePlayerData::GetPlayerUserId(const RoomMember* player) {
    std::string id = Constants::NONE_SET_USER_ID;
    GetCustomProperties(player, Key::PLAYER_ID, id);
    return id;
}

std::string GamePlayerData::GetPlayerUserName(const RoomMember* player) {
    return player ? Read<std::string>(*player->properties, Key::PLAYER_NAME) : "";
}

GamePlayerData::State GamePlayerData::GetPlayerState(const RoomMember* player) {
    return player ? RoleIn(*player->properties) : State::NONE;
}

int GamePlayerData::GetGameMode(const RoomMember* player) {
    return player ? Read<int>(*player->properties, Key::GAME_MODE) : 0;
}

void GamePlayerData::LogMissing(Key key) {
    Log::Debug("GetCustomProperties none param key:{}", EnumName(key));
}

}  // namespace luminar
