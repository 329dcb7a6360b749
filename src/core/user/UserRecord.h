#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Enums.h"

namespace luminar {

class MyJsonObject;

/// Play statistics by mode, the player's and other users', as the server last sent them.
class UserRecord final {
public:
    enum class DATA_TYPE { CHALLENGE, DAILY, ONLINE_FREE, ONLINE_TOURNAMENT, ONLINE_FRIEND, ONLINE_PASSWORD, LOCAL };

    struct Data {
        int win_black = 0;
        int win_white = 0;
        int win = 0;
        int lose = 0;
        int draw = 0;
        int play = 0;
        int win_perfect = 0;
        int lose_perfect = 0;
        int shortest_turn = 0;
        int occupancy_average = 0;
        int retry = 0;
        int ptime_min = 0;
        int ptime_max = 0;
        int ptime_average = 0;
        int seq_now = 0;  ///< the running winning streak
        int seq_max = 0;  ///< the best one
    };

    static UserRecord& instanse();
    /// Nothing for what is no way to play.
    static std::optional<DATA_TYPE> TypeOf(GameMode gameMode);

    void OnWriteServerData(const std::string& userId, DATA_TYPE type, const MyJsonObject& block);
    /// Takes whichever of the four online modes' blocks `parent` has.
    void ReadOnlineRecords(const std::string& userId, const MyJsonObject& parent);
    /// Takes whichever of the seven modes' blocks the player's "game_record" has.
    void ReadOwnRecords(const MyJsonObject& gameRecord);

    /// All zeros when nothing is known.
    Data GetData(const std::string& userId, DATA_TYPE type) const;
    /// Lengthens a known streak until the next answer.
    void AddSeqWin(const std::string& userId, DATA_TYPE type);

    void DeleteOtherData() { otherData.clear(); }
    void DeleteOtherData(const std::string& userId) { otherData.erase(userId); }

private:
    using Records = std::map<DATA_TYPE, Data>;

    Records& RecordsOf(const std::string& userId);
    void ReadIfPresent(const std::string& userId, DATA_TYPE type, const MyJsonObject* block);

    Records myData;
    std::map<std::string, Records> otherData;
};

}  // namespace luminar
