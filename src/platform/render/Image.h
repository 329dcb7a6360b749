#pragma once

#include <optional>

#include "base/Bytes.h"
#include "base/Result.h"

namespace luminar {

/// Pixels in memory: straight RGBA, the top row first.
struct Image {
    struct Size {
        int width, height;
    };

    int width = 0;
    int height = 0;
    Bytes pixels;

    /// All transparent.
    static Image Blank(int width, int height) { return {width, height, Bytes(std::size_t{4} * width * height)}; }
    /// What the header of a PNG or JPEG file says; none for anything else.
    static std::optional<Size> SizeOf(ByteView file);
    /// PNG or JPEG. One with a side above `maxSide` is refused before it is unpacked.
    static Result<Image> Decode(ByteView file, int maxSide = 4096);

    /// The four bytes of a pixel.
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 90) const;
    /// Cut around the middle to the new proportions, then smoothly scaled.
    Image ScaledToFill(int newWidth, int newHeight) const;
};

}  // namespace luminar
