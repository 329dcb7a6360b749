#pragma once

#include "platform/render/Texture.h"

namespace luminar {

/// What a texture's copy on the graphics card is made from: a file that is still packed, or else an image.
struct Texture::Storage {
    Bytes file;
    Image image;
    /// An image that goes on being drawn into has no smaller versions.
    bool growing = false;
    /// The rows that have changed since the renderer last looked.
    int firstChangedRow = 0;
    int endChangedRow = 0;
};

}  // namespace luminar
