/*
 * Keeps the release functions and frame services of all singletons made through `Lazy`.
 * `Singletons::Get` fills both lists as objects are made, and `Runtime` drives the frames and the
 * final release.
 */
#include "platform/Singleton.h"

#include "platform/scene/Guarded.h"

namespace luminar {
namespace {

std::vector<void (*)()> releases;
std::vector<Service*> services;

}  // namespace

void Singletons::AddRelease(void (*release)()) {
    releases.push_back(release);
}

void Singletons::AddService(Service& service) {
    services.push_back(&service);
}

void Singletons::BeginFrame() {
    // By index: a service may bring another to life.
    for (std::size_t i = 0; i < services.size(); ++i) Guarded([&] { services[i]->BeginFrame(); });
}

void Singletons::ReleaseAll() {
    // Releases the newest first, so an object made within another's constructor outlives it. Each
    // entry is popped before its call, so a singleton made during a release is released in turn.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
    // These pointers do not own the services, which the releases above have already deleted.
    services.clear();
}

}  // namespace luminar
