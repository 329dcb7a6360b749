#pragma once

#include "ads/plugins/movie/AdPluginMovie.h"

namespace luminar {

/// A movie that can be skipped, whose events come from another thread.
class AdPluginMovieNend final : public AdPluginMovie {
public:
    void Ready() override;

private:
    void OnAdEvent(AdEvent event) override;
};

}  // namespace luminar
