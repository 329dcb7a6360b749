#pragma once

#include "ads/networks/AdNetworkBase.h"
#include "ads/plugins/movie/AdPluginMovie.h"

namespace luminar {

/// A network of movies that earn a reward.
class AdNetworkMovie final : public AdNetworkFullScreen<MovieNetworkId, AdPluginMovie> {
public:
    using AdNetworkFullScreen::AdNetworkFullScreen;

    bool IsComplete() const { return plugin && plugin->isComplete; }
    std::string PluginMessage() const { return plugin ? plugin->message() : ""; }

private:
    AdPluginMovie& GetPlugin() override;
};

}  // namespace luminar
