/*
 * Loads a banner picture from the cache or the network, puts it into a BannerFrame and opens the
 * advert's address after a tap. LoadAd starts ReplaceBanner, which empties the frame, lets
 * LoadBannerImage fill it and reports whether a picture arrived. The loadingAd flag keeps two
 * loads from running at once. The frame is made in OnWake, so the view must be awake before it is
 * shown or loaded.
 */
#include "ads/plugins/banner/AdView.h"

#include "ads/AdManager.h"
#include "ads/providers/BannerFrame.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/Texture.h"
#include "platform/storage/Bundle.h"
#include "platform/widgets/TextureWidget.h"

namespace luminar {
namespace {

// Written in lower case, because OpenURL compares them with a lowered copy of the address.
constexpr std::string_view LINK_SCHEMES[] = {"http://", "https://", "market://"};
constexpr double OPEN_DELAY = 0.1;
// 4 MiB, for the cached file as well as for the download.
constexpr std::size_t BUNDLE_SIZE_LIMIT = 4 << 20;
constexpr int LONGEST_SIDE = 2048;

Path CacheFolder() {
    return Application::DataFolder() / "ad-cache";
}

/// The server's own address is left out of the hash: the built-in one has another port in every run.
Path CacheFile(std::string_view url) {
    const std::string& server = Application::options().serverUrl;
    if (url.starts_with(server)) url.remove_prefix(server.size());
    // The checksum is padded to eight hex digits, so 1a2b becomes the file name 00001a2b.
    return CacheFolder() / fmt::format("{:08x}", Crc32(AsBytes(url)));
}

}  // namespace

void AdView::ClearCache() {
    // With an error code, remove_all does not throw when the folder cannot be deleted; a folder
    // that does not exist is no error.
    std::error_code ignored;
    std::filesystem::remove_all(CacheFolder(), ignored);
}

void AdView::OnWake() {
    frame = BannerFrame::Create("HouseAdBanner", BannerSide(position), Bind(this, &AdView::OnClickBanner));
    frame->SetVisible(false);
}

void AdView::OnDestroy() {
    // The frame has a node of its own, so it is destroyed here explicitly.
    if (frame) frame->node().Destroy();
}

void AdView::SetVisible(bool visible) {
    frame->SetVisible(visible);
}

void AdView::LoadAd(const std::string& bannerUrl, const std::string& newClickUrl, Callback<bool> onFinish) {
    if (loadingAd) return;
    // The address is replaced even when the picture stays, since two adverts may share a picture.
    // A call during a load has already returned, so the address still fits the picture on its way.
    clickUrl = newClickUrl;
    // After a failed load the frame is empty, so the same address is tried again although it
    // equals bannerUrlLast.
    if (frame->IsEmpty() || bannerUrl != bannerUrlLast) Run(ReplaceBanner(bannerUrl, std::move(onFinish)));
}

// The arguments are taken by value because the routine runs on after LoadAd, and its references,
// are gone.
Routine AdView::ReplaceBanner(std::string bannerUrl, Callback<bool> onFinish) {
    loadingAd = true;
    // Emptying the frame first is what makes the IsEmpty test below tell whether the new picture
    // arrived.
    frame->Clear();
    co_await LoadBannerImage(bannerUrl);
    // A cached picture loads without any waiting; this puts the report into a later frame even
    // then.
    co_await NextFrame();
    bannerUrlLast = bannerUrl;
    // The flag is still set here, so a LoadAd from within the callback returns at once.
    onFinish(!frame->IsEmpty());
    loadingAd = false;
}

Routine AdView::LoadBannerImage(std::string bannerUrl) {
    const Path file = CacheFile(bannerUrl);
    // A cached file that no longer opens or decodes counts as a miss: it is downloaded again and
    // overwritten.
    if (const auto cached = ReadFile(file, BUNDLE_SIZE_LIMIT); cached && CreateBannerImage(*cached)) co_return;

    const HttpRequest request = HttpRequest::Get(bannerUrl, {.sizeLimit = BUNDLE_SIZE_LIMIT});
    co_await request.Done();
    Status outcome = request.error().empty() ? CreateBannerImage(request.body()) : Failure{request.error()};
    // A bundle is stored after its picture has been made, so a broken download never reaches the
    // cache. If the writing fails, the banner stays on the screen and the failure is just logged.
    if (outcome) outcome = WriteFileAtomically(file, request.body());
    if (!outcome) Log::Warning("house advert: {}", outcome.error());
}

Status AdView::CreateBannerImage(ByteView bundle) {
    const auto opened = Bundle::Open(bundle);
    if (!opened) return Failure{opened.error()};
    const auto& entries = (*opened)->entries();
    if (entries.empty()) return Failure{"the bundle is empty"};
    auto image = Image::Decode(entries.begin()->second, LONGEST_SIDE);
    if (!image) return Failure{image.error()};

    // The picture spans the shorter side of the screen, so its size is the same in portrait and
    // landscape. On a 1080 by 1920 screen, a 640 by 100 picture is scaled by 1.6875 to 1080 by
    // 168.75.
    const float scale = static_cast<float>(std::min(Screen::Width(), Screen::Height())) / image->width;
    auto& picture = frame->Replace<TextureWidget>(Vec2(image->width, image->height) * scale);
    // The image is moved away here, so its width and height have to be read before.
    picture.texture = Texture::FromImage(std::move(*image));
    return {};
}

void AdView::OnClickBanner() {
    node().GetAbove<AdManager>()->OnClickBanner("");
    // The tap is reported at once and the address opened later; OpenURL reads clickUrl when the
    // delay is over.
    RunAfter(OPEN_DELAY, Bind(this, &AdView::OpenURL));
}

void AdView::OpenURL() const {
    if (clickUrl.empty()) return;
    // The address comes from the server: only a web page or the store may open, never another program's handler.
    const std::string lowered = ToLower(clickUrl);
    if (std::ranges::none_of(LINK_SCHEMES, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
        return Log::Warning("a house advert links neither to the web nor to the store");
    }
    Log::Debug("OpenURL({})", clickUrl);
    // The address is opened as it came, since the part after the host may depend on upper and
    // lower case.
    Device::OpenAddress(clickUrl);
}

}  // namespace luminar
