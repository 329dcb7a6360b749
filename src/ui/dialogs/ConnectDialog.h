#pragma once

#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

/// The ring that turns in the bottom-right corner while the game talks to the server.
class ConnectDialog final : public View<ConnectDialog> {
public:
    void Init();
    int SetDepth(int depth) override { return ring->SetDepth(depth); }

    /// Appears at once, and waits `time`.
    Routine Show(float time);
    /// Stays whole for `time` and a little more, then goes unless it was shown again meanwhile.
    Routine Hide(float time);
    /// `Hide`, run by the spinner itself.
    void StartHide(float time) { Run(Hide(time)); }

private:
    Ref<LoadAnimeObject> ring;
    int showCount = 0;
};

}  // namespace luminar
