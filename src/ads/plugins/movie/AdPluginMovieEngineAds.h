#pragma once

#include "ads/plugins/movie/AdPluginMovie.h"

namespace luminar {

/// A movie that can be skipped. Loading begins as soon as the game id is known, so `Ready` has nothing to start. The
/// provider's events reach it as the four calls of this network's listener.
class AdPluginMovieEngineAds final : public AdPluginMovie {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    BOOST_DESCRIBE_NESTED_ENUM(ShowResult, Failed, Skipped, Finished)

    void SetParameter(const AdParameter& newParameter) override;
    void Ready() override {}

    void OnEngineAdsReady(std::string_view placementId);
    void OnEngineAdsDidError(std::string_view message);
    void OnEngineAdsDidStart(std::string_view placementId);
    /// Only a movie that has finished earns the reward.
    void OnEngineAdsDidFinish(std::string_view placementId, ShowResult showResult);

private:
    void OnAdEvent(AdEvent event) override;

    bool watchedToEnd = false;
};

}  // namespace luminar
