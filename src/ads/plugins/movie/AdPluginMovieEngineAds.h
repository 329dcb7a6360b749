#pragma once

#include "ads/plugins/movie/AdPluginMovie.h"

namespace luminar {

/// A movie that can be skipped. Loading begins as soon as the game id is known, so `Ready` has nothing to start.
class AdPluginMovieEngineAds final : public AdPluginMovie {
public:
    void SetParameter(const AdParameter& newParameter) override;
    void Ready() override {}

private:
    void OnAdEvent(AdEvent event) override;
    void OnEngineAdsDidFinish();
};

}  // namespace luminar
