/*
 * Keeps the shown and ended state that ready screens share, and places their header and life
 * viewer at the edges of the design area.
 */
#include "modes/ready/GameReadyBaseViewer.h"

#include "core/util/UIMyAnchor.h"
#include "ui/life/LifeViewer2.h"

namespace luminar {

namespace {

constexpr int LIFE_VIEWER_RISE = 35;

}  // namespace

void GameReadyBaseViewer::Show() {
    SetActive(true);
    ending.Stop();
    ended = false;
}

void GameReadyBaseViewer::EndViewAfter(float seconds) {
    // Drops an end still pending from an earlier call, so the time counts from the latest one.
    ending.Stop();
    ending = RunAfter(seconds, [this] { ended = true; });
}

Header& GameReadyBaseViewer::CreateHeader(Header::CaptionType caption) {
    Header& header = Header::Create(this, caption);
    return header.At(header.position() + Vec3{0, UIMyAnchor::GetTopAnchorY(), 0});
}

LifeViewer2& GameReadyBaseViewer::CreateLifeViewer() {
    return LifeViewer2::Create(this, LifeViewer2::Type::NORMAL)
        .At({0, UIMyAnchor::GetBottomAnchorY() + LIFE_VIEWER_RISE, 0});
}

}  // namespace luminar
