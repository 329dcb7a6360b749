#pragma once

#include "base/Bytes.h"
#include "base/Result.h"

namespace luminar {

/// Pixels in memory: straight RGBA, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;

    /// PNG or JPEG. One with a side above `maxSide` is refused before it is unpacked.
    static Result<Image> Decode(ByteView file, int maxSide = 4096);

    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 90) const;
    /// Cut around the middle to the new proportions, then smoothly scaled.
    Image ScaledToFill(int newWidth, int newHeight) const;
};

}  // namespace luminar
