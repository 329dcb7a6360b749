/*
 * Takes a screenshot in two stages: the device writes it to a fixed file in the data folder, then
 * that file is copied to the pictures folder and removed. The caller starts a capture and watches
 * `result` until it leaves WORKING. In between, a routine polls for the file, as its appearance is
 * the only sign of success it waits for.
 */
#include "core/device/CaptureScreen.h"

#include "base/Files.h"
#include "core/util/TimeChecker.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"

namespace luminar {

namespace {

constexpr char FILE_NAME[] = "ReversiLuminar_ScreenShot.png";
constexpr char PICTURE_FOLDER[] = "velmora/reversi_luminar";
constexpr float TIME_LIMIT = 3;
constexpr float POLL_INTERVAL = 0.3f;

}  // namespace

CaptureScreen& CaptureScreen::CreateCaptureScreen(Node& parent) {
    return parent.CreateChildWith<CaptureScreen>("CaptureScreen");
}

void CaptureScreen::TakeCaptureScreen() {
    result = Outcome::WORKING;
    // The earlier routine is stopped first, as both would use the same file and `result`.
    capture.Stop();
    capture = Run(Capture());
}

Routine CaptureScreen::Capture() {
    const Path file = Application::DataFolder() / FILE_NAME;
    std::error_code ignored;
    // A picture left from an earlier capture would end the wait below at once and be saved as the
    // new one.
    if (std::filesystem::remove(file, ignored)) co_await NextFrame();

    Device::CaptureScreen(file);
    TimeChecker deadline = TimeChecker::CreateChecker(TIME_LIMIT);
    while (!std::filesystem::exists(file, ignored)) {
        if (deadline.isTimeOver()) {
            result = Outcome::TIMED_OUT;
            co_return;
        }
        co_await Seconds(POLL_INTERVAL);
    }
    result = ScanMedia(FILE_NAME) ? Outcome::SAVED : Outcome::COPY_FAILED;
}

bool CaptureScreen::ScanMedia(std::string_view fileName) {
    // Copied, not renamed: the pictures may be on another disk.
    const Path source = Application::DataFolder() / fileName;
    const auto picture = ReadFile(source);
    if (!picture || !WriteFileAtomically(Device::PicturesFolder() / PICTURE_FOLDER / fileName, *picture)) return false;
    std::error_code ignored;
    // A failed removal does no harm to the result: the picture is already copied, and the next
    // capture removes the leftover.
    std::filesystem::remove(source, ignored);
    return true;
}

}  // namespace luminar
