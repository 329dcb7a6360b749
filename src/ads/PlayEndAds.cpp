/*
 * Counts games in the user's data and decides from the server's numbers when an advert is due.
 * CountGame raises both counts; TakeDue tests one and restarts it in the same step.
 * ShowInterstancilMovie then shows the adverts itself, while ReadyForTransition leaves that to its
 * caller.
 */
#include "ads/PlayEndAds.h"

#include "ads/AdManagerReversi.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"

namespace luminar {

namespace {

/// A slow interstitial gets this much longer.
constexpr float SECOND_CHANCE = 1;

/// The games since an advert of one kind, and how many make the next due; 0 or less is never.
struct Pace {
    ParamKey<int> counter;
    int games;

    void Count() const {
        if (games > 0) UserData::instance().SetParam(counter, UserData::instance().GetParam(counter) + 1);
    }

    // Asking uses up the turn. With `games` at 3, counts of 1 and 2 give false; a count of 3 gives
    // true and goes back to 0.
    bool TakeDue() const {
        if (games <= 0 || UserData::instance().GetParam(counter) < games) return false;
        UserData::instance().SetParam(counter, 0);
        return true;
    }
};

Pace InterstitialPace() {
    return {UserData::SaveType::PLAY_END_INTERSTITIAL_CNT,
            GlobalData::instance().serverConstantsData.playEndInterAdCount};
}

Pace MoviePace() {
    return {UserData::SaveType::PLAY_END_AD_MOVIE_CNT, GlobalData::instance().serverConstantsData.playEndMovieAdCount};
}

Routine AwaitInterstitial() {
    co_await AdManagerReversi::instance().ReadyInterstitial();
    if (!AdManagerReversi::instance().IsReadyInterstitial()) co_await Seconds(SECOND_CHANCE);
}

}  // namespace

void PlayEndAds::CountGame() {
    InterstitialPace().Count();
    MoviePace().Count();
}

Routine PlayEndAds::ShowInterstancilMovie() {
    AdManagerReversi& ads = AdManagerReversi::instance();
    if (InterstitialPace().TakeDue()) {
        co_await AwaitInterstitial();
        co_await ads.ShowInterstitial();
    }
    if (MoviePace().TakeDue()) {
        // Shared with the callback, so the flag exists for as long as either side needs it.
        const auto finished = std::make_shared<bool>(false);
        ads.ShowMovie([finished](bool) { *finished = true; });
        co_await Until([&] { return *finished; });
    }
}

Routine PlayEndAds::ReadyForTransition(Due* due) {
    due->interstitial = InterstitialPace().TakeDue();
    if (due->interstitial) co_await AwaitInterstitial();
    // The order matters: TakeDue resets the count, so it is asked only once a movie is ready.
    due->movie = AdManagerReversi::instance().IsReadyMovie() && MoviePace().TakeDue();
}

}  // namespace luminar
