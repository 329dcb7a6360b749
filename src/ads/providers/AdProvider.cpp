/*
 * Plays the part of an advert network for the classes derived from it. Load judges the account at
 * once but delivers the verdict to FinishLoad a quarter of a second later. The derived class then
 * reports through Raise, which calls onEvent on the thread that the delivery asks for.
 */
#include "ads/providers/AdProvider.h"

#include <future>

#include "base/Log.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"

namespace luminar {
namespace {

constexpr double LOAD_TIME = 0.25;
constexpr std::string_view CAMPAIGNS[] = {"coffee", "soda", "pillow"};
constexpr const char* ADVERTISER_PAGE = "/sp/products.html";

// The first campaign is random, and the rest follow in order: a start at 2 gives pillow, coffee,
// soda.
struct Rotation {
    std::size_t turn = Application::random().NextBits() % std::size(CAMPAIGNS);
};

}  // namespace

void AdProvider::Load(const AdParameter& account, const AdRequest& request) {
    Log::Debug("loading an advert for spot '{}', {} test devices", account.spotId, request.testDevices.size());
    const bool accepted = Accepts(account);
    if (!accepted) Log::Warning("an advert network was given no key, or a spot id that is not a number");
    // Without this an earlier load would still finish, and FinishLoad would run twice.
    loading.Stop();
    loading = RunAfter(LOAD_TIME, Bind(this, &AdProvider::FinishLoad, accepted));
}

bool AdProvider::Accepts(const AdParameter& account) {
    // An empty spot id passes, but one that is given must be a number.
    return !account.key.empty() && (account.spotId.empty() || ParseInt(account.spotId));
}

std::string AdProvider::NextCampaign() {
    return std::string(CAMPAIGNS[Lazy<Rotation>().turn++ % std::size(CAMPAIGNS)]);
}

void AdProvider::Raise(AdEvent event) {
    Log::Debug("advert event {}", EnumName(event));
    // In the other case this thread blocks until the handler returns, so a handler must not wait
    // for this thread.
    if (delivery == Delivery::MAIN_THREAD) return onEvent(event);
    // Waiting for the other thread keeps the event within its frame, so that a seeded run repeats.
    std::async(std::launch::async, onEvent, event).get();
}

void AdProvider::FollowLink() {
    Raise(AdEvent::CLICKED);
    Device::OpenAddress(Application::options().serverUrl + ADVERTISER_PAGE);
}

}  // namespace luminar
