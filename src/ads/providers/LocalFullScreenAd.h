#pragma once

#include <optional>

#include "ads/providers/AdProvider.h"
#include "ads/providers/AdStage.h"

namespace luminar {

/// A provider's interstitial or movie. Each load is good for one show, which raises SHOWN, perhaps CLICKED and
/// COMPLETED, and at last CLOSED; without a load it raises SHOW_FAILED alone.
class LocalFullScreenAd final : public AdProvider {
public:
    LocalFullScreenAd(Delivery delivery, AdStage::Format format) : AdProvider(delivery), format(format) {}

    bool IsLoaded() const { return loadedFormat.has_value(); }
    void Show();

    /// An account whose poster is loaded when the advert's own account is refused.
    std::optional<AdParameter> fallback;
    bool muted = false;

private:
    void FinishLoad(bool accepted) override;
    void FinishShow(bool watchedToEnd);

    const AdStage::Format format;
    std::optional<AdStage::Format> loadedFormat;
};

}  // namespace luminar
