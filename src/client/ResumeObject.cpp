/*
 * Sends a RESUME request when the game returns to the foreground, over a connection that Init
 * creates and later resumes reuse.
 */
#include "client/ResumeObject.h"

#include "client/ConnectJsonObject.h"
#include "client/TransitionController.h"
#include "platform/Singleton.h"

namespace luminar {

ResumeObject& ResumeObject::instance() {
    return LazyComponent<ResumeObject>("ResumeObject");
}

void ResumeObject::DestroyInstance() {
    // The shared reference is emptied before the node goes, so a second call finds null and does
    // nothing.
    if (const auto resume = std::exchange(Lazy<Ref<ResumeObject>>(), nullptr)) resume->node().Destroy();
}

void ResumeObject::Init() {
    // The game may boot a second time in one run.
    if (connectObj) connectObj->node().Destroy();
    connectObj = ConnectJsonObject::CreateObject();
    connectObj->node().SetParent(&node());
}

void ResumeObject::OnPause(bool paused) {
    // `isDone` keeps a resume from cutting into a request under way.
    if (paused || !connectObj || !connectObj->isDone || TransitionController::prevScene().empty()) return;
    connectObj->Init(ConnectType::RESUME).Connect(false, 0);
}

}  // namespace luminar
