#pragma once

#include <memory>

#include "base/Files.h"
#include "platform/render/Image.h"

namespace luminar {

/// A picture to draw with. Its coordinates start at the bottom-left. It is unpacked and handed to the graphics card
/// only when it is first drawn, so a run that draws nothing pays for none.
class Texture final {
public:
    static std::shared_ptr<const Texture> FromImage(Image image);
    /// From the bytes of a PNG or JPEG file, of which only the header is read now. Null when that is wrong. Bytes from
    /// other players go through `Image::Decode`, which checks all of them.
    static std::shared_ptr<const Texture> FromFileBytes(Bytes file);

    ~Texture();

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    /// The picture as a PNG file; empty for a file that does not decode.
    Bytes EncodePng() const;

    /// The renderer's side of a texture.
    struct Storage;
    Storage& storage() const { return *stored; }

private:
    Texture();

    int pixelWidth = 0;
    int pixelHeight = 0;
    std::unique_ptr<Storage> stored;
};

}  // namespace luminar
