/*
 * Answers questions about the machine and passes requests on to the desktop. Work that outlasts a
 * call is held in the shared `Errands`, whose `BeginFrame` polls child processes, saves
 * screenshots and answers `PickImage`. A picture can come from the chooser or from `OfferImage`;
 * both end up in `Errands::image`. Runs that are not interactive start no programs, and the
 * `Journal` records what was asked for.
 */
#include "platform/device/Device.h"

#include <SDL_video.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "base/Log.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Journal.h"
#include "platform/RunState.h"
#include "platform/Singleton.h"
#include "platform/device/ChildProcess.h"
#include "platform/net/HttpRequest.h"
#include "platform/window/Screenshot.h"

namespace luminar {
namespace {

constexpr std::size_t ID_BYTES = 16;
constexpr std::string_view OPENED_SCHEMES[] = {"http:", "https:", "mailto:", "market:"};

/// Kept in a file of its own, so that wiping the preferences does not make this another device.
struct Identity {
    // The 16 random bytes are stored as 32 hexadecimal digits, and a file of another length is
    // replaced by a new identity. If writing fails, the new id serves this run only.
    Identity() {
        const Path file = Application::DataFolder() / "device-id";
        if (const auto stored = ReadFile(file, 2 * ID_BYTES); stored && stored->size() == 2 * ID_BYTES) {
            id = AsText(*stored);
            return;
        }
        std::random_device entropy;
        Bytes secret(ID_BYTES);
        std::ranges::generate(secret, [&] { return static_cast<std::uint8_t>(entropy()); });
        id = EncodeHex(secret);
        if (const Status written = WriteFileAtomically(file, AsBytes(id)); !written) Log::Error("{}", written.error());
    }

    std::string id;
};

/// What has been asked of the desktop and is not finished yet.
struct Errands final : Service {
    ~Errands() override { CloseChooser(); }

    std::shared_ptr<ChildProcess> Launch(std::vector<std::string> command, ChildProcess::Output output) {
        // Each child stays listed until `BeginFrame` sees it end, since it is `HasEnded` that
        // reaps the process. A failed start gives null.
        const auto child = ChildProcess::Start(std::move(command), output);
        if (!child) Log::Warning("{}", child.error());
        return child ? children.emplace_back(*child) : nullptr;
    }

    void CloseChooser() {
        // The chooser may still be open here, when a dropped file has answered the question first.
        // For one that has ended, `Terminate` does nothing.
        if (const auto open = std::exchange(chooser, nullptr)) open->Terminate();
    }

    void BeginFrame() override {
        std::erase_if(children, [](const auto& child) { return child->HasEnded(); });
        // The list is emptied before saving, so each screenshot is tried once and a failure is not
        // repeated.
        for (const Path& file : std::exchange(screenshots, {})) {
            if (const Status saved = SaveScreenshot(file); !saved) Log::Warning("{}", saved.error());
        }
        // Waits while nobody asks, or while an open chooser is the only possible source. With
        // neither a picture nor a chooser, as after a failed launch, the answer is given at once
        // and is empty.
        if (!onImage || (!image && chooser && !chooser->HasEnded())) return;
        // The chooser prints the chosen path and a line break. After a cancel it prints nothing,
        // and `image` stays empty.
        if (!image && chooser && !Trim(chooser->output()).empty()) image = Trim(chooser->output());
        // Chooser and image are both cleared before the callback runs, so it can call `PickImage`
        // again and get a new dialog.
        CloseChooser();
        onImage.CallOnce(std::exchange(image, std::nullopt));
    }

    std::vector<std::shared_ptr<ChildProcess>> children;
    std::shared_ptr<ChildProcess> chooser;
    Callback<std::optional<Path>> onImage;
    std::optional<Path> image;
    std::vector<Path> screenshots;
};

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

std::string Environment(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

}  // namespace

std::string Device::UniqueId() {
    return Lazy<Identity>().id;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    // A release such as "6.8.0-45-generic" is cut at the first hyphen, giving "Linux 6.8.0".
    return fmt::format("{} {}", names.sysname, Split(names.release, '-').front());
}

std::string Device::Model() {
    return "Luminar PC";
}

bool Device::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the network is taken to be reachable, so a failed
    // query alone does not report the player as offline.
    if (IsLoopbackUrl(Application::options().serverUrl) || getifaddrs(&interfaces) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Both flags are masked, but only the running one may be set. A link that is up is enough;
        // no server is contacted.
        reachable |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::vector<std::string> Device::NetworkAddresses() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return {};
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface without an address has a null `ifa_addr`, so that is tested before its
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || entry->ifa_flags & IFF_LOOPBACK) continue;
        // `inet_ntoa` reuses one static buffer, so the text is copied into the list before the
        // next call.
        addresses.emplace_back(inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr));
    }
    freeifaddrs(interfaces);
    return addresses;
}

void Device::OpenAddress(std::string_view address) {
    // Lowered only for the comparison, so "HTTPS:" passes too. The opener gets the address as
    // written, because paths can depend on case.
    const std::string lowered = ToLower(address);
    if (std::ranges::none_of(OPENED_SCHEMES, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
        return Log::Warning("refused to open an address that is not for the web, mail or the store");
    }
    Journal::instance().openedAddresses.emplace_back(address);
    if (!Application::options().interactive) return;
    Lazy<Errands>().Launch({"xdg-open", std::string(address)}, ChildProcess::Output::DISCARD);
}

void Device::ScheduleQuit(std::optional<double> seconds) {
    RunState& run = RunState::instance();
    // Stored as a moment, not a countdown: 3 seconds asked for at real time 12 gives 15. A later
    // call replaces it.
    run.quitTime = seconds ? std::optional(run.realTime + *seconds) : std::nullopt;
}

void Device::Vibrate() {
    ++Journal::instance().vibrations;
}

void Device::AnalyticsCustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    // The parameters a=1 and b=2 of an event "level" give "level{a=1,b=2,}", with the keys in the
    // map's sorted order.
    std::string event = std::string(name) + "{";
    for (const auto& [key, value] : parameters) event += key + "=" + value + ",";
    Journal::instance().analyticsEvents.push_back(event + "}");
}

void Device::SetScreenSleep(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Device::PickImage(Callback<std::optional<Path>> onAnswer) {
    Errands& errands = Lazy<Errands>();
    errands.onImage = std::move(onAnswer);
    // A chooser that is already open is kept, and its result goes to the callback just stored.
    if (!Application::options().interactive || errands.chooser) return;
    errands.chooser = errands.Launch({"zenity", "--file-selection", "--title=画像を選択",
                                      "--file-filter=PNG, JPEG | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"},
                                     ChildProcess::Output::KEEP);
}

void Device::OfferImage(Path file) {
    Errands& errands = Lazy<Errands>();
    // In an interactive run, a file dropped while no question waits is ignored. Otherwise it is
    // kept for the next question.
    if (errands.onImage || !Application::options().interactive) errands.image = std::move(file);
}

Path Device::PicturesFolder() {
    if (!Application::options().interactive) return Application::DataFolder() / "Pictures";
    constexpr std::string_view SETTING = "XDG_PICTURES_DIR=";
    const std::string home = Environment("HOME", ".");
    std::ifstream settings(Path(Environment("XDG_CONFIG_HOME", home + "/.config")) / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        // With HOME as /home/me, the value "$HOME/Bilder" first loses its quotes and then becomes
        // /home/me/Bilder. A missing file yields no lines, which leads to the default below.
        if (line.starts_with(SETTING))
            return ReplaceAll(ReplaceAll(line.substr(SETTING.size()), "\"", ""), "$HOME", home);
    }
    return Path(home) / "Pictures";
}

void Device::CaptureScreen(Path file) {
    Lazy<Errands>().screenshots.push_back(std::move(file));
}

}  // namespace luminar
