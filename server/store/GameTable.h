#pragma once

#include "server/store/Database.h"
#include "server/store/Tally.h"

namespace luminar::server {

/// How many different players have played and have won a challenge level.
struct LevelTotal {
    int level = 0;
    int players = 0;
    int winners = 0;
};

/// An online game that has begun and is not settled yet.
struct OpenGame {
    Mode mode = Mode::FREE;
    int opponent = 0;
    bool counted = false;  ///< It is in the statistics as lost or drawn, and only its price is still to pay.
};

/// Statistics, and what it takes to count each game once.
class GameTable final : public Table {
public:
    /// The subject of a mode's own tally. Other subjects are challenge levels and days (yyyymmdd).
    static constexpr int WHOLE_MODE = 0;

    using Table::Table;

    /// All zeros before the first game.
    Tally LoadTally(int user, Mode mode, int subject = WHOLE_MODE);
    std::map<int, Tally> LoadTallies(int user, Mode mode, int firstSubject, int lastSubject);
    void SaveTally(int user, Mode mode, int subject, const Tally& tally);

    std::vector<LevelTotal> LoadLevelTotals();
    void AddToLevelTotal(const LevelTotal& gain);

    /// Keeps the digest as the user's last report of that mode; false when it already was.
    bool RememberReport(int user, Mode mode, std::string_view digest);

    std::optional<OpenGame> FindOpenGame(int user);
    void SaveOpenGame(int user, const OpenGame& game);
    void CloseGame(int user);
};

}  // namespace luminar::server
