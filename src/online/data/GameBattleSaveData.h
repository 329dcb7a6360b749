#pragma once

#include <string>
#include <vector>

#include "core/save/ParamTable.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

/// The lists that online play leaves behind. Each has its oldest entry first.
class GameBattleSaveData final : public SaveBaseData, public ParamTable {
public:
    using Names = std::vector<std::string>;

    static constexpr char SAVE_DATA_LABEL[] = "GameBattleSaveData";
    static constexpr char SAVE_DATA_VERSION[] = "1";
    static constexpr int BATTLE_LIST_MAX = 10;
    static constexpr int RESULT_VIEW_LIST_MAX = 20;
    static constexpr int LOBBY_INVISIBLE_LIST_MAX = 20;

    struct ParamType {
        /// The recent opponents.
        static constexpr ParamKey<Names> BATTLE_USER_ID_LIST{0};
        /// The users and the ranking points that the request screen has yet to show.
        static constexpr ParamKey<Names> REQUEST_VIEW_USER_ID_LIST{1};
        static constexpr ParamKey<int> TOURNAMENT_GET_VIEW_POINT{2};
        /// The rooms that the lobby must not list.
        static constexpr ParamKey<Names> LOBBY_INVISIBLE_ROOM_NAME_LIST{3};
    };

    static GameBattleSaveData& instance();
    GameBattleSaveData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// These two ignore the player himself, the computer and nobody.
    void AddBattleUserId(const std::string& userId, bool withSave);
    void AddRequestViewUserId(const std::string& userId, bool withSave);
    /// Forgets what the request screen was to show, and saves.
    void ClearOneGameViewInfo();

    void AddLobbyInvisibleRoomName(const std::string& roomName, bool withSave);
    bool CheckLobbyInvisibleRoomName(const std::string& roomName) const;
    void RemoveLobbyInvisibleRoomName(const std::string& roomName, bool withSave);
    /// Forgets the hidden rooms that are gone, and saves if there were any.
    void RemoveNoneExistLobbyInvisibleRoomName(const Names& listExistRoomName);

private:
    void OnInit() override { OnSetDefault(); }
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override { WriteParams(writer); }
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    void MakeLatest(ParamKey<Names> list, int limit, const std::string& name, bool withSave);
};

}  // namespace luminar
