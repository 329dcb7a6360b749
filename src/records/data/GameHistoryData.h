#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/Enums.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

class Board;
class MyJsonObject;

/// The player's recent games. The server owns the list, so the record's body is empty and it is never loaded.
class GameHistoryData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "GAME_HISTORY_DATA";
    static constexpr char SAVE_DATA_VERSION[] = "6";
    static constexpr int SAVE_HISTORY_MAX = 30;

    /// From the player's side.
    enum class Outcome { WIN, LOSS, DRAW };

    struct Data {
        /// The server's; "0" until it has sent the game back.
        std::string id = "0";
        std::string dataVersion = SAVE_DATA_VERSION;
        GameMode gameMode = GameMode::ONLINE_FREE;
        DateTime gameTime;
        std::string gameRecord;
        Outcome win_or_loss = Outcome::WIN;
        /// The player's colour: 0 is black, 1 white.
        int firstTurn = 0;
        int getBlackStone = 0;
        int getWhiteStone = 0;
        int getDailyPiece = 0;
        /// The computer's level from 0 or, online, the opponent's user id.
        std::string enemyAiLevel;
        std::string enemyName;
        /// Locked against being dropped.
        bool favorite = false;
    };

    static GameHistoryData& instance();
    GameHistoryData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}
    void OnCreated() override {}

    /// Appends a game that has just ended. `firstTurn` says that the player had black.
    void AddData(GameMode gameMode, const Board& board, int getPieceNum, std::string enemyName, std::string aiLevel,
                 bool firstTurn);
    /// The last game as the "history" field of its report; nothing when there is none.
    std::optional<std::string> OnReadServerData() const;
    /// Replaces the list with the server's, without entries that have no readable date or mode.
    void OnWriteServerData(const MyJsonObject& array);

    /// A copy, as any answer may replace the list.
    std::vector<Data> GetList() const { return dicSaveParam; }

private:
    void OnSetDefault() override { dicSaveParam.clear(); }

    std::vector<Data> dicSaveParam;
};

}  // namespace luminar
