#pragma once

#include "ads/plugins/movie/AdPluginMovie.h"

namespace luminar {

/// A movie that can be skipped, whose events come from another thread.
class AdPluginMovieNend final : public AdPluginMovie {
public:
    void Ready() override;
    std::string message() const override;

private:
    enum class LoadState { NONE, NO_ACCOUNT, LOADING, LOADED, FAILED };

    void OnAdEvent(AdEvent event) override;

    std::atomic<LoadState> loadState = LoadState::NONE;
};

}  // namespace luminar
