#include "ui/dialogs/ConnectDialog.h"

namespace luminar {

void ConnectDialog::Init() {
    ring = LoadAnimeObject::Create(this);
    SetPosition(ring->CornerPosition());
}

Routine ConnectDialog::Show(float time) {
    ++showCount;
    SetActive(true);
    ring->Show();
    co_await Seconds(time);
}

Routine ConnectDialog::Hide(float time) {
    const int showing = showCount;
    co_await Seconds(time + 0.1f);
    // A request that the finished one's callback started has shown it again, and is still waiting.
    if (showing == showCount) SetActive(false);
}

}  // namespace luminar
