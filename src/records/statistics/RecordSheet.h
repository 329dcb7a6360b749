#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"

namespace luminar {

/// A user's statistics as they are read: sections of titled figures.
struct RecordSection {
    struct Line {
        std::string_view title;
        std::string value;
        /// Names the figure, as "play_num_all" or "ONLINE_FREE_win_num": a dialog finds its row by it.
        std::string key;
    };

    /// ALL for the play counts.
    GameMode gameMode = GameMode::ALL;
    std::vector<Line> lines;
};
using RecordSheet = std::vector<RecordSection>;

/// For the record dialogs: the online games, with their times.
RecordSheet MakeOnlineSheet(const std::string& userId);
/// For the record screen: the online games with their streaks and, for the player himself, those against the computer.
RecordSheet MakeFullSheet(const std::string& userId);

}  // namespace luminar
