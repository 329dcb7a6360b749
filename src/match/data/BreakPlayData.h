#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/Constants.h"
#include "core/save/SaveBaseData.h"
#include "engine/Board.h"
#include "engine/TechniqueObject.h"
#include "online/data/RuleSetData.h"
#include "platform/net/HttpRequest.h"

namespace luminar {

/// What an online game counts of the player's conduct, for its report.
struct OnlineCounters {
    float thinkingTime = 0;
    float thinkingTimeMax = 0;
    int thinkingTimeLimitCounter = 0;
    int stampCounter = 0;
    int stampTurnCounter = 0;
    int stampOverCounter = 0;
    /// The time limit of the running turn.
    int ruleTimeLimitValue = 0;
};

/// All that is needed to take a game up again.
struct BreakPlay {
    GameMode gameMode = GameMode::ARCADE;
    /// Who has black.
    std::string startPlayerId = Constants::NONE_SET_USER_ID;
    /// Offline, the first is the device's user. Online, they are the room's two battle players.
    std::string playerId1 = Constants::NONE_SET_USER_ID;
    std::string playerId2 = Constants::NONE_SET_USER_ID;
    int aiLevel = 0;
    float playTime = 0;
    /// 1 when the game began as a retry.
    int retry = 0;
    /// The player's games in this mode before this one.
    int playCount = 0;
    std::optional<Board> board;
    std::string onlineRoomName;
    std::string onlineGameTransactionId;
    /// The online game is already being finished against the computer.
    bool onlineBreakPlayFlg = false;
    RuleSetData ruleSetData{""};
    int arcadeSelectIndex = 0;
    DateTime dailySelectDate;
    std::optional<TechniqueObject> techniqueObject;
    OnlineCounters counters;
};

/// The game in progress, saved at every turn, so that one that was interrupted can be resumed or reported as lost. It
/// keeps copies of what it is given, and every setter saves.
class BreakPlayData final : public SaveBaseData, public BreakPlay {
public:
    static constexpr char SAVE_DATA_LABEL[] = "BreakPlayData";
    static constexpr char SAVE_DATA_VERSION[] = "11";

    /// The request that books a discarded game as lost, and its own fields.
    struct LossReport {
        enum class Request { LEAVE_ROOM, END_GAME_DAILY, END_GAME_CHALLENGE };

        Request request;
        std::vector<FormField> form;
    };

    /// Whether a game is stored.
    bool breakFlg = false;

    static BreakPlayData& instanse();
    BreakPlayData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Name the fields that an online game has: `SetDataOnline({.gameMode = mode, .startPlayerId = black, …})`.
    void SetDataOnline(BreakPlay game);
    void SetDataArcade(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                       int arcadeSelectIndex, const TechniqueObject& techniqueObject, int retry, float playTime,
                       int playCount);
    void SetDataDaily(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                      DateTime dailySelectDate, const TechniqueObject& techniqueObject, int retry, float playTime,
                      int playCount);
    void SetDataLocalFriend(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                            const RuleSetData& ruleSetData, float playTime, int retry, int playCount);
    void Clear();

    /// Nothing for two players on one device, who lose nothing.
    std::optional<LossReport> MakeLossReport() const;

private:
    void OnInit() override { OnSetDefault(); }
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    void Keep(BreakPlay game);
    /// What a game against the computer keeps, whichever mode it is.
    static BreakPlay AgainstTheComputer(GameMode gameMode, std::string startPlayerId, int aiLevel, const Board& board,
                                        const TechniqueObject& techniqueObject, int retry, float playTime,
                                        int playCount);
};

}  // namespace luminar
