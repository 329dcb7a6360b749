/*
 * Adds up games and moves the ten counts in and out of storage. One table drives all three
 * transfers: JSON finds a count by its key, while the binary record holds no keys and depends on
 * position alone.
 */
#include "modes/data/PlayStatistics.h"

#include <climits>

#include "core/MyJsonObject.h"
#include "core/util/Util.h"

namespace luminar {

namespace {

// Pairs a member with its JSON key. Inserting or moving a row of the table shifts the fields of
// binary records already saved.
struct Counter {
    int PlayStatistics::* field;
    const char* key;
};

/// In their stored order.
constexpr Counter COUNTERS[] = {
    {&PlayStatistics::winNumBlack, "win_black"},
    {&PlayStatistics::winNumWhite, "win_white"},
    {&PlayStatistics::loseNum, "lose"},
    {&PlayStatistics::drawNum, "draw"},
    {&PlayStatistics::perfectWinNum, "win_perfect"},
    {&PlayStatistics::perfectLoseNum, "lose_perfect"},
    {&PlayStatistics::shortestMovesNum, "shortest_turn"},
    {&PlayStatistics::retryNum, "retry"},
    {&PlayStatistics::playTimeMax, "pTime_max"},
    {&PlayStatistics::playTimeMin, "pTime_min"},
};

int Sum(int a, int b) {
    return Util::AddValueWithCap(a, b, INT_MAX);
}

}  // namespace

int PlayStatistics::winNum() const {
    return Sum(winNumBlack, winNumWhite);
}

// Perfect games and retries are not added: 5 wins, 2 losses and 1 draw make 8.
int PlayStatistics::battleNum() const {
    return Sum(winNum(), Sum(loseNum, drawNum));
}

void PlayStatistics::ReadCounts(const MyJsonObject& element) {
    for (const auto& [field, key] : COUNTERS) this->*field = element.GetFieldInt(key);
}

void PlayStatistics::ReadCounts(BinaryReader& reader) {
    for (const auto& [field, key] : COUNTERS) this->*field = reader.ReadInt32();
}

void PlayStatistics::WriteCounts(BinaryWriter& writer) const {
    for (const auto& [field, key] : COUNTERS) writer.WriteInt32(this->*field);
}

}  // namespace luminar
