/*
 * Turns players, relations and tallies into the JSON that answers carry. The caller's own
 * statistics go into his game record, one block for each mode, while another player's go into
 * "target_data" beside his profile and only for the public modes. Both ways take their block names
 * from `MODE_BLOCKS` and their counters from `Statistics`, so a change to either shows in both.
 */
#include "server/api/Profiles.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "server/text/WholeClusters.h"

namespace luminar::server {
namespace {

struct ModeBlock {
    Mode mode;
    const char* name;
    bool isPublic;
};

// `SendStatistics` uses the row it finds without a check, so every mode passed to it must have one
// here.
constexpr ModeBlock MODE_BLOCKS[] = {
    {Mode::FREE, "freematch", true},    {Mode::TOURNAMENT, "tournament", true},    {Mode::FRIEND, "friend", true},
    {Mode::PASSWORD, "password", true}, {Mode::CHALLENGE, "challenge_all", false}, {Mode::DAILY, "daily_all", false},
    {Mode::LOCAL, "local_all", false},
};

Json Statistics(const Tally& tally) {
    Json block = TallyCounters(tally);
    block["win"] = tally.Wins();
    block["play"] = tally.Plays();
    block["ptime_min"] = tally.winSecondsMin;
    block["ptime_max"] = tally.winSecondsMax;
    block["ptime_avg"] = tally.AverageWinSeconds();
    block["seq_now"] = tally.streak;
    block["seq_max"] = tally.bestStreak;
    return block;
}

}  // namespace

void SendOwnProfile(Call& call) {
    Json& block = call.answer["user_data"] = PublicProfile(call.user, call.user);
    // Locks are added here and not in `PublicProfile`, so other players are not sent them.
    block["status"] = call.user.locks;
}

void SendStatistics(Call& call, Mode mode) {
    const ModeBlock* block = std::ranges::find(MODE_BLOCKS, mode, &ModeBlock::mode);
    call.GameRecord(block->name) = Statistics(call.store.games.LoadTally(call.user.id, mode));
}

void SendAllStatistics(Call& call) {
    for (const ModeBlock& block : MODE_BLOCKS) SendStatistics(call, block.mode);
}

void SendProfile(Call& call, const User& player) {
    // Loaded from the caller's side, so the status and the block below describe how he stands to
    // the player, not the reverse.
    const Relation relation = call.store.relations.Load(call.user.id, player.id);
    Json element;
    Json& profile = element["user"] = PublicProfile(player, call.user);
    profile["friend_status"] = ToInt(relation.state);
    profile["friend_block"] = BlockState(relation);
    for (const ModeBlock& block : MODE_BLOCKS) {
        if (block.isPublic) element[block.name] = Statistics(call.store.games.LoadTally(player.id, block.mode));
    }
    // Appends, so a handler that calls this in a loop gets the players in the order of its calls.
    call.answer["target_data"].push_back(std::move(element));
}

std::string ModelAsName(std::string_view model) {
    // Blanks go before the cut, so they use up none of the length: a model of 17 units with one
    // blank still fits whole.
    return CutWholeClusters(ReplaceAll(model, " ", ""), LONGEST_NAME);
}

std::string DisplayedName(const User& player) {
    return player.nameState == Moderation::REJECTED ? ModelAsName(player.deviceModel) : player.name;
}

Json PublicProfile(const User& player, const User& viewer) {
    Json profile;
    profile["id"] = player.id;
    profile["friend_id"] = player.friendCode;
    profile["device"] = player.deviceModel;
    // The owner keeps seeing the name he chose even when it is rejected; any other viewer gets
    // what `DisplayedName` gives.
    profile["name"] = player.id == viewer.id ? player.name : DisplayedName(player);
    profile["name_existing_flg"] = 1;
    profile["name_status"] = ToInt(player.nameState);
    profile["name_ver"] = player.nameVersion;
    profile["icon_existing_flg"] = player.iconVersion > 0 ? 1 : 0;
    profile["icon_status"] = ToInt(player.iconState);
    profile["icon_ver"] = player.iconVersion;
    return profile;
}

Json TallyCounters(const Tally& tally) {
    Json counters;
    counters["win_black"] = tally.blackWins;
    counters["win_white"] = tally.whiteWins;
    counters["lose"] = tally.losses;
    counters["draw"] = tally.draws;
    counters["win_perfect"] = tally.perfectWins;
    counters["lose_perfect"] = tally.perfectLosses;
    counters["shortest_turn"] = tally.shortestWin;
    counters["occupancy_average"] = tally.AverageOccupancy();
    counters["retry"] = tally.retries;
    return counters;
}

int BlockState(const Relation& relation) {
    return (relation.blocks ? 1 : 0) + (relation.blocked ? 2 : 0);
}

}  // namespace luminar::server
