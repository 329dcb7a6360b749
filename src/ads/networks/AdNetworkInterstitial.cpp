/*
 * Maps an interstitial network's id to its plug-in class when `NeedPlugin` first asks for one.
 */
#include "ads/networks/AdNetworkInterstitial.h"

#include <stdexcept>

#include "ads/plugins/interstitial/AdPluginInterstitialAdMob.h"
#include "ads/plugins/interstitial/AdPluginInterstitialAppLovin.h"
#include "ads/plugins/interstitial/AdPluginInterstitialNend.h"
#include "ads/plugins/interstitial/AdPluginInterstitialNendFullBoard.h"
#include "ads/plugins/interstitial/AdPluginInterstitialNendVideo.h"

namespace luminar {

AdPluginInterstitial& AdNetworkInterstitial::GetPlugin() {
    switch (id) {
    // `GetPluginSub` looks on the manager's node before adding, so networks of one id share a
    // plug-in, its parameters and its flags.
    case Id::Nend: return GetPluginSub<AdPluginInterstitialNend>();
    case Id::AdMob: return GetPluginSub<AdPluginInterstitialAdMob>();
    case Id::AppLovin: return GetPluginSub<AdPluginInterstitialAppLovin>();
    case Id::NendVideo: return GetPluginSub<AdPluginInterstitialNendVideo>();
    case Id::NendFullBoard: return GetPluginSub<AdPluginInterstitialNendFullBoard>();
    // `Ready` gets here and throws for an unsupported id, while `IsReady` just stays false.
    default: throw std::logic_error("not supported interstitial network=" + EnumName(id));
    }
}

}  // namespace luminar
