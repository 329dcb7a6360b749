/*
 * Turns a picture the player picks into an icon file and reports back through one stored callback.
 * `ShowFileSelectDialog` keeps the answer and opens the device's picker; `OnPicked` then either
 * cancels, or decodes, scales and writes the icon before it finishes. A failed conversion also
 * finishes as not cancelled, so the caller must judge the file itself.
 */
#include "core/device/DialogPlugin.h"

#include "base/Log.h"
#include "core/Constants.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"
#include "platform/render/Image.h"

namespace luminar {

namespace {

// 32 << 20 is 33554432 bytes, or 32 MiB.
constexpr std::size_t FILE_SIZE_MAX = 32 << 20;
constexpr int PICTURE_SIDE_MAX = 8192;

Status MakeIcon(const Path& picture, const Path& icon) {
    const auto file = ReadFile(picture, FILE_SIZE_MAX);
    if (!file) return Failure{file.error()};
    const auto image = Image::Decode(*file, PICTURE_SIDE_MAX);
    if (!image) return Failure{image.error()};
    return WriteFileAtomically(icon,
                               image->ScaledToFill(Constants::USER_ICON_SIZE, Constants::USER_ICON_SIZE).EncodePng());
}

}  // namespace

DialogPlugin& DialogPlugin::instance() {
    return LazyComponent<DialogPlugin>("DialogPlugin");
}

void DialogPlugin::ShowFileSelectDialog(Answer answer) {
    onFinish = std::move(answer);
    Device::PickImage(Bind(this, &DialogPlugin::OnPicked));
}

void DialogPlugin::OnPicked(std::optional<Path> chosen) {
    const Path icon = Application::DataFolder() / "userIcon";
    // Nothing is written or removed here, so an icon from an earlier choice stays at this path.
    if (!chosen) return Cancel(icon);

    if (const Status made = MakeIcon(*chosen, icon); !made) {
        Log::Warning("the chosen file makes no icon: {}", made.error());
        std::error_code ignored;
        std::filesystem::remove(icon, ignored);  // an earlier choice must not pass for this one
        // If the chosen file itself has vanished, no icon file is made, which tells the two
        // failures apart.
        if (std::filesystem::exists(*chosen, ignored)) std::ignore = WriteFileAtomically(icon, {});
    }
    Finish(icon);
}

}  // namespace luminar
