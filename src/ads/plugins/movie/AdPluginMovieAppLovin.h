#pragma once

#include "ads/plugins/AppLovinManager.h"
#include "ads/plugins/movie/AdPluginMovie.h"

namespace luminar {

/// The movie of `AppLovinManager`. Once it has closed, it counts as watched.
class AdPluginMovieAppLovin final : public AdPluginMovie, public AppLovinListener {
public:
    void Ready() override;
    void onAppLovinEventReceived(std::string_view ev) override;

private:
    void StartMovie() override;
};

}  // namespace luminar
