#pragma once

#include "server/api/Call.h"

/// What the end reports of all modes have in common.
namespace luminar::server {

Outcome ReadOutcome(const Fields& fields);
/// Also takes the short forms, which the game sends for a game that was retried or discarded.
PlayedGame ReadPlayedGame(const Fields& fields);

/// False for a repeat. Two games never have the same form, as it holds the number of games played before.
bool IsNewReport(Call& call, Mode mode);

/// Counts the game in one of the caller's tallies.
void CountGame(Call& call, Mode mode, const PlayedGame& game, int subject = GameTable::WHOLE_MODE);
void EndStreak(Call& call, Mode mode);

/// The caller's lives and his statistics of the mode.
void SendStanding(Call& call, Mode mode);

}  // namespace luminar::server
