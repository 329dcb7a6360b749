#pragma once

#include "server/api/Call.h"

/// How players and their statistics appear in answers.
namespace luminar::server {

/// The caller's "user_data".
void SendOwnProfile(Call& call);
/// The caller's statistics of one mode, or of all seven.
void SendStatistics(Call& call, Mode mode);
void SendAllStatistics(Call& call);

/// Adds a player to "target_data", with his online statistics, as the caller sees him.
void SendProfile(Call& call, const User& player);

/// The longest name, in UTF-16 units, that the game can show.
constexpr int LONGEST_NAME = 16;

/// A device's model as it stands in for a name: without its blanks, and cut to a name's length.
std::string ModelAsName(std::string_view model);

/// The name that others are shown, which is his device's while his own is rejected.
std::string DisplayedName(const User& player);

/// The members that every list of players shares, as `viewer` may see them: only the owner of a rejected name is
/// sent it.
Json PublicProfile(const User& player, const User& viewer);
/// The counters that the rows of modes, levels and days share.
Json TallyCounters(const Tally& tally);
/// 1 when the caller blocks, 2 when he is blocked, 3 for both.
int BlockState(const Relation& relation);

}  // namespace luminar::server
