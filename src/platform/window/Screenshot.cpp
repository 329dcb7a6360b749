/*
 * Draws with the open display, or with an offscreen one made for the purpose, and hands the first
 * error on to the caller.
 */
#include "platform/window/Screenshot.h"

#include "platform/window/Display.h"

namespace luminar {

Result<Image> TakeScreenshot() {
    const Result<Display*> display = Display::Any();
    if (!display) return Failure{display.error()};
    return (*display)->renderer().DrawToImage();
}

Status SaveScreenshot(const Path& file) {
    const Result<Image> image = TakeScreenshot();
    if (!image) return Failure{image.error()};
    return WriteFileAtomically(file, image->EncodePng());
}

}  // namespace luminar
