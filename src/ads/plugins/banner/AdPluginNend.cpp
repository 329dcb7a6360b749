/*
 * Keeps each banner on a child node of its own, built from the stored parameters, so that
 * replacing the banner means destroying one node and making another.
 */
#include "ads/plugins/banner/AdPluginNend.h"

#include "ads/providers/LocalBanner.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/scene/Node.h"

namespace luminar {

void AdPluginNend::SetParameter(const AdParameter& parameter) {
    params.apiKey = parameter.key;
    // A spot id that does not parse as a number becomes 0.
    params.spotID = ParseInt(parameter.spotId).value_or(0);
}

void AdPluginNend::CreateBanner(Position position) {
    params.position = position;
    if (!banner && !params.apiKey.empty()) banner = CreateNendAdBanner();
}

LocalBanner& AdPluginNend::CreateNendAdBanner() {
    Node& carrier = node().CreateChild(fmt::format("NendAdBanner{}", Clock::GameTime()));
    return LocalBanner::CreateFromText(carrier, params.MakeParams(carrier.name));
}

void AdPluginNend::DestroyBanner() {
    // Destroys the whole carrier node, not just the banner component on it.
    if (banner) std::exchange(banner, nullptr)->node().Destroy();
}

void AdPluginNend::SetVisible(bool visible) {
    if (banner) banner->SetVisible(visible);
}

void AdPluginNend::Reload() {
    if (!banner) return;
    DestroyBanner();
    // The new banner is built from the current `params`, which brings in any key or spot id set
    // since the last one.
    banner = CreateNendAdBanner();
}

}  // namespace luminar
