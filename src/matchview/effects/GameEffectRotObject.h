#pragma once

#include "ui/view/View.h"

namespace luminar {

/// A flash of light to stand behind a tossed disc.
class GameEffectRotObject final : public View<GameEffectRotObject> {
public:
    void Init();
};

}  // namespace luminar
