/*
 * Fills the answer when the game starts or comes back to the front, each `Send` function adding
 * its own part to `call.answer`. `Boot` sends everything and `Resume` only the state that both
 * share, so what must be fresh after a pause belongs in `SendCurrentState`. Two small requests
 * hand out the banned words and store error reports.
 */
#include "server/WireText.h"
#include "server/api/Handlers.h"
#include "server/api/Profiles.h"
#include "server/text/WholeClusters.h"

namespace luminar::server {
namespace {

constexpr int CONSTANTS_VERSION = 1;
constexpr int LONGEST_ERROR_REPORT = 4000;

// Copies settings under the game's names without converting units: by their config names, the life
// and movie intervals are in seconds and the two review delays in minutes.
void SendConstants(Call& call) {
    const Config& config = call.config;
    Json& block = call.answer["define"];
    block["VERSION"] = CONSTANTS_VERSION;
    block["recovery_life_max"] = config.lifeRules.cap;
    block["recovery_life_unittime"] = config.lifeRules.secondsPerLife;
    block["friend_max"] = config.friendLimit;
    block["block_max_count"] = config.blockLimit;
    block["video_ad_item_count"] = config.livesPerMovie;
    block["video_ad_limit"] = config.movieLifeLimit;
    block["video_ad_interval"] = config.movieIntervalSeconds;
    block["inter_ad_limit"] = config.gamesPerInterstitial;
    block["play_end_movie_ad_limit"] = config.gamesPerMovieAd;
    // Inverted, as the game's flag turns prompts off: enabled prompts are sent as 0.
    block["review_off_flg"] = config.reviewPrompts ? 0 : 1;
    block["review_life"] = config.livesForSurvey;
    block["review_interval"] = config.reviewDelayMinutes;
    block["prereview_interval"] = config.surveyDelayMinutes;
    block["lobby_display_count"] = config.lobbyRooms;
    block["can_retry_border_line"] = config.streakWorthSharing;
    block["download_url"] = OriginOf(call.request) + "/assets";
    call.answer["switch"]["CHAT"] = config.chat ? 1 : 0;
}

void SendContent(Call& call) {
    const Content& content = call.content;
    Json& resource = call.answer["resource"];
    resource["baseurl"] = OriginOf(call.request) + "/assets/resource";
    resource["resver"] = content.resourceVersion;
    resource["list"] = content.resourceBundles;

    // The tables are left out when the game names the version we hold; the resource list above
    // goes out either way.
    if (call.fields.OptionalInt("mstver") == content.masterVersion) return;
    Json& masters = call.answer["mst_data"];
    masters["ver_mst"] = content.masterVersion;
    masters["collection_data"] = content.pictures;
    masters["mission_data"] = content.missions;
}

/// What may have changed while the game was closed or in the background.
void SendCurrentState(Call& call) {
    SendOwnProfile(call);
    SendLives(call);
    SendMovieOffer(call);
    SendEvents(call);
}

}  // namespace

void Boot(Call& call) {
    // From here on `CreateUser` no longer finds this account for its device. The change is kept
    // because the caller is saved when a writing request ends.
    call.user.booted = true;
    call.issuedToken = call.secrets.Token(call.user);
    SendConstants(call);
    SendContent(call);
    SendCurrentState(call);
    SendAllStatistics(call);
    SendChallengeProgress(call);
    SendFriends(call);
    SendTriggers(call);
    SendNews(call);
    SendGifts(call);
}

// No news or gifts: this may arrive while the title screen is paging through the ones it holds.
void Resume(Call& call) {
    SendCurrentState(call);
}

void GetBannedWords(Call& call) {
    call.answer["ngword"]["list"] = call.config.bannedWords;
}

void ReportError(Call& call) {
    // Cut first, so the limit applies to the text as it was sent, not as `ToMessageText` leaves
    // it.
    const std::string text = ToMessageText(CutWholeClusters(call.fields.Text("error"), LONGEST_ERROR_REPORT));
    call.store.service.AddErrorReport({call.user.id, text});
}

}  // namespace luminar::server
