#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "platform/scene/Callback.h"

namespace luminar {

/// The machine and the desktop around the game.
class Device final {
public:
    /// Random, made once for each profile. It is the account's secret: never log it.
    static std::string UniqueId();
    static std::string OperatingSystem();
    /// Other players see it in place of a name that is not to be shown, so it says nothing about the machine.
    static std::string Model();
    /// Whether the backend could be reached at all. Loopback always can.
    static bool IsNetworkReachable();
    /// The machine's own IPv4 addresses, but for loopback.
    static std::vector<std::string> NetworkAddresses();

    /// Hands a web, mail or store address to the desktop's opener. Other schemes are refused.
    static void OpenAddress(std::string_view address);
    /// A desktop cannot shake: it is only written into the `Journal`.
    static void Vibrate();
    /// A desktop run has no analytics service: custom events are only written into the `Journal`.
    static void AnalyticsCustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters);
    /// Ends the run after that much real time, paused or not; without a time, withdraws that.
    static void ScheduleQuit(std::optional<double> seconds);
    /// Whether the desktop may blank the screen while the player touches nothing.
    static void SetScreenSleep(bool allowed);

    /// Lets the player choose a picture with the desktop's file chooser, or by dropping a file on the window.
    /// `onAnswer` is called in a later frame, without a path when he cancels. A new question replaces a waiting one.
    static void PickImage(Callback<std::optional<Path>> onAnswer);
    /// Answers the waiting `PickImage`, or, in a run that is not interactive, the next one.
    static void OfferImage(Path file);

    /// The player's pictures folder; in a run that is not interactive, a folder of the profile.
    static Path PicturesFolder();
    /// Writes the screen as a PNG file once this frame is complete. The file appears whole or not at all.
    static void CaptureScreen(Path file);
};

}  // namespace luminar
