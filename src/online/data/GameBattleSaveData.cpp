/*
 * Keeps what online play has to remember between runs: capped lists of users and hidden rooms, and
 * a number of points, all held in the parameter table under the keys of `ParamType`. The methods
 * that change a list take a copy, alter it and put it back with `SetParam`. Where there is a
 * `withSave`, a caller can make several changes and have only the last one written.
 */
#include "online/data/GameBattleSaveData.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/user/UserData.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

bool IsOtherUser(const std::string& userId) {
    return !userId.empty() && userId != Constants::NONE_SET_USER_ID && userId != Constants::NPC_USER_ID &&
           !UserData::IsOwnId(userId);
}

}  // namespace

GameBattleSaveData& GameBattleSaveData::instance() {
    return Lazy<GameBattleSaveData>();
}

void GameBattleSaveData::OnSetDefault() {
    SetParam(ParamType::BATTLE_USER_ID_LIST, {});
    SetParam(ParamType::REQUEST_VIEW_USER_ID_LIST, {});
    SetParam(ParamType::TOURNAMENT_GET_VIEW_POINT, 0);
    SetParam(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST, {});
}

void GameBattleSaveData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // A save of another version is not converted: its contents are left unread and the lists start
    // empty.
    if (readVersion != version) return OnSetDefault();
    ReadParams(reader);
}

void GameBattleSaveData::MakeLatest(ParamKey<Names> list, int limit, const std::string& name, bool withSave) {
    Names names = GetParam(list);
    // Removing the name first keeps it unique and moves it to the end. With a limit of 3, [a, b,
    // c] plus a becomes [b, c, a]; plus d it becomes four and loses b. One removal is enough,
    // since a call adds at most one entry.
    std::erase(names, name);
    names.push_back(name);
    if (Count(names) > limit) names.erase(names.begin());
    SetParam(list, std::move(names));
    if (withSave) Save();
}

void GameBattleSaveData::AddBattleUserId(const std::string& userId, bool withSave) {
    if (IsOtherUser(userId)) MakeLatest(ParamType::BATTLE_USER_ID_LIST, BATTLE_LIST_MAX, userId, withSave);
}

void GameBattleSaveData::AddRequestViewUserId(const std::string& userId, bool withSave) {
    if (IsOtherUser(userId)) MakeLatest(ParamType::REQUEST_VIEW_USER_ID_LIST, RESULT_VIEW_LIST_MAX, userId, withSave);
}

void GameBattleSaveData::ClearOneGameViewInfo() {
    SetParam(ParamType::REQUEST_VIEW_USER_ID_LIST, {});
    SetParam(ParamType::TOURNAMENT_GET_VIEW_POINT, 0);
    Save();
}

void GameBattleSaveData::AddLobbyInvisibleRoomName(const std::string& roomName, bool withSave) {
    // Names are not filtered as user ids are. Hiding a 21st room drops the oldest, which the check
    // below then no longer finds.
    MakeLatest(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST, LOBBY_INVISIBLE_LIST_MAX, roomName, withSave);
}

bool GameBattleSaveData::CheckLobbyInvisibleRoomName(const std::string& roomName) const {
    return Holds(GetParam(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST), roomName);
}

void GameBattleSaveData::RemoveLobbyInvisibleRoomName(const std::string& roomName, bool withSave) {
    Names hidden = GetParam(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST);
    // A name that was not hidden causes no write, even with `withSave`.
    if (std::erase(hidden, roomName) == 0) return;
    SetParam(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST, std::move(hidden));
    if (withSave) Save();
}

void GameBattleSaveData::RemoveNoneExistLobbyInvisibleRoomName(const Names& listExistRoomName) {
    Names hidden = GetParam(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST);
    // With A, B and C hidden and only B and D existing, `gone` is 2 and B remains; the log adds
    // the two again to tell the count before, 3. An empty list of existing rooms clears
    // everything.
    const auto gone = std::erase_if(hidden, [&](const std::string& name) { return !Holds(listExistRoomName, name); });
    if (gone == 0) return;
    Log::Debug("RemoveNoneExistLobbyInvisibleRoomName listRoomName.Cnt:{} tmp.Cnt:{}", hidden.size() + gone,
               hidden.size());
    SetParam(ParamType::LOBBY_INVISIBLE_ROOM_NAME_LIST, std::move(hidden));
    Save();
}

}  // namespace luminar
