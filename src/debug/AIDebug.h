#pragma once

#include <vector>

#include "base/Files.h"
#include "platform/scene/Component.h"
#include "ui/view/NodeOf.h"

namespace luminar {

/// Lets computer levels play each other, and counts who wins. It plays on the main thread, a pairing to a frame.
class AIDebug final : public Component {
public:
    /// Levels count from 0, and the first plays black.
    struct Tally {
        int level_1 = 0;
        int level_2 = 0;
        int wins_1 = 0;
        int wins_2 = 0;
        int draws = 0;
    };

    std::vector<Tally> resultList;
    /// Seconds that the last run took.
    float testBattleTime = 0;
    RoutineHandle battle;

    /// The run begins at once.
    static AIDebug& CreateObject(NodeOf parent);

    /// Plays one game: 1 when black wins, 2 when white does, 0 for a draw.
    static int startBattle(int level_1, int level_2);

    /// The tallies, a line each, as comma-separated numbers.
    std::string ToCsv() const;
    /// Writes them to "Log_<time>.csv" in the data folder.
    Status output() const;

private:
    static std::string getTimeString();
    static Status saveTextFile(const Path& path, std::string_view fileName, std::string_view data);

    void Init();
    Routine testBattle(int number);
};

}  // namespace luminar
