#include "ui/dialogs/ConnectDialog.h"

#include "platform/widgets/Canvas.h"

namespace luminar {

void ConnectDialog::Init() {
    ring = LoadAnimeObject::Create(this);
    SetPosition({Canvas::Width() / 2 - ring->Width() / 2, ring->Height() / 2 - Canvas::Height() / 2, 0});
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
