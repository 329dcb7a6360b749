#pragma once

namespace luminar {

class BinaryReader;
class BinaryWriter;
class MyJsonObject;

/// How the player has fared against one opponent: a level of the ladder, or a day of the month.
struct PlayStatistics {
    int starGetNumMax = 0;
    /// His share of the final board, in percent.
    int occupationMax = 0;
    int occupationAverage = 0;
    int winNumBlack = 0;
    int winNumWhite = 0;
    int loseNum = 0;
    int drawNum = 0;
    int perfectWinNum = 0;
    int perfectLoseNum = 0;
    int shortestMovesNum = 0;
    int retryNum = 0;
    int playTimeMax = 0;
    int playTimeMin = 0;

    int winNum() const;
    int battleNum() const;

    /// These three concern the ten counts from `winNumBlack` on.
    void ReadCounts(const MyJsonObject& element);
    void ReadCounts(BinaryReader& reader);
    void WriteCounts(BinaryWriter& writer) const;
};

}  // namespace luminar
