#pragma once

#include "base/Files.h"
#include "platform/render/Image.h"

namespace luminar {

/// Draws the screen as it is now, at its logical size. It needs neither a window nor a display.
Result<Image> TakeScreenshot();
/// As a PNG file, which appears whole or not at all.
Status SaveScreenshot(const Path& file);

}  // namespace luminar
