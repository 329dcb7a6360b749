/*
 * Picks the plug-in class for a movie network's id; networks of one id get the same instance from
 * the manager's node, so the parameters set last apply to both.
 */
#include "ads/networks/AdNetworkMovie.h"

#include <stdexcept>

#include "ads/plugins/movie/AdPluginMovieAppLovin.h"
#include "ads/plugins/movie/AdPluginMovieEngineAds.h"
#include "ads/plugins/movie/AdPluginMovieNend.h"

namespace luminar {

AdPluginMovie& AdNetworkMovie::GetPlugin() {
    switch (id) {
    case Id::EngineAds: return GetPluginSub<AdPluginMovieEngineAds>();
    case Id::AppLovin: return GetPluginSub<AdPluginMovieAppLovin>();
    case Id::Nend: return GetPluginSub<AdPluginMovieNend>();
    default: throw std::logic_error("not supported movie network=" + EnumName(id));
    }
}

}  // namespace luminar
