/*
 * Gives and takes the caller's lives, and reports them. A movie is rewarded in two steps: starting
 * it opens a ticket, and ending it redeems that ticket for lives. All changes are made to
 * `call.user` in memory and last only if the route saves the user.
 */
#include "server/api/Call.h"
#include "server/api/Handlers.h"

namespace luminar::server {
namespace {

/// The game offers the next movie this much before its time.
constexpr int MOVIE_GRACE_SECONDS = 2;

bool HasHadMovieReward(const User& user) {
    // The time 0 stands for no reward so far.
    return user.movieRewardedAt.UnixSeconds() != 0;
}

void DebugChangeLives(Call& call, int sign) {
    call.user.lives.Add(sign * call.fields.Int("n", {0, Lives::MOST}));
    SendLives(call);
}

}  // namespace

void StartMovie(Call& call) {
    User& user = call.user;
    // With an interval of 600 seconds, the next movie may start 598 seconds after the last reward.
    const DateTime due = user.movieRewardedAt.AddSeconds(call.config.movieIntervalSeconds - MOVIE_GRACE_SECONDS);
    Require(user.lives.count < call.config.movieLifeLimit && call.now >= due, ResponseCode::NO_MOVIE_NOW);
    user.movieTicket = MovieTicket::OPEN;
    SendLives(call);
    SendMovieOffer(call);
}

void EndMovie(Call& call) {
    User& user = call.user;
    Require(user.movieTicket != MovieTicket::NONE, ResponseCode::NO_MOVIE_NOW);
    // A repeated report finds the ticket `REDEEMED`, gives nothing more and gets the ordinary
    // answer. Only a user who never started a movie is refused.
    if (user.movieTicket == MovieTicket::OPEN) {
        user.movieTicket = MovieTicket::REDEEMED;
        user.movieRewardedAt = call.now;
        user.lives.Add(call.config.livesPerMovie);
    }
    SendLives(call);
    SendMovieOffer(call);
}

void DebugAddLives(Call& call) {
    DebugChangeLives(call, 1);
}

void DebugTakeLives(Call& call) {
    DebugChangeLives(call, -1);
}

void SpendLife(Call& call) {
    if (!call.store.service.IsFreePeriod(call.now)) call.user.lives.Add(-1);
}

void SendLives(Call& call) {
    const Lives& lives = call.user.lives;
    Json& block = call.answer["life_data"];
    block["life_current"] = lives.count;
    // At the cap or above it no life is being recovered, so there is no time to count from.
    block["life_time"] = lives.count < call.config.lifeRules.cap ? lives.since.ToString() : "0";
}

void SendMovieOffer(Call& call) {
    Json& block = call.answer["ad_data"];
    block["enable"] = call.config.movieLifeLimit > 0 ? 1 : 0;
    block["result_date"] = HasHadMovieReward(call.user) ? call.user.movieRewardedAt.ToString() : "0";
}

}  // namespace luminar::server
