/*
 * Uploads a texture's pixels to OpenGL and later sends the rows that have changed. The source is
 * either an encoded file, unpacked for the upload and then dropped, or an image held in memory,
 * and both pass through the same premultiplying step. The storage is shared with the source by
 * reference, so it must outlive the copy.
 */
#include "platform/render/gl/TextureCopy.h"

#include <algorithm>
#include <bit>

#include "base/Log.h"
#include "platform/render/TextureStorage.h"

namespace luminar::gl {
namespace {

Image Unpack(const Bytes& file) {
    Result<Image> image = Image::Decode(file);
    if (image) return *std::move(image);
    Log::Warning("A texture is not drawn: {}", image.error());
    return Image::Blank(1, 1);
}

// Writes rows from `first` up to, but not including, `end` to the texture bound at the moment. It
// premultiplies a copy: the source image keeps its plain colours and can be sent again without
// darkening.
void SendRows(const Image& image, int first, int end) {
    if (image.pixels.empty()) return;
    Bytes rows(image.At(0, first), image.At(0, end - 1) + image.width * 4);
    for (std::size_t pixel = 0; pixel < rows.size(); pixel += 4) {
        const int alpha = rows[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t i = pixel; i < pixel + 3; ++i)
            rows[i] = static_cast<std::uint8_t>((rows[i] * alpha + 127) / 255);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

}  // namespace

TextureCopy::TextureCopy(const Texture& source) : storage(source.storage()) {
    const Image unpacked = storage.file.empty() ? Image{} : Unpack(storage.file);
    const Image& image = storage.file.empty() ? storage.image : unpacked;
    // A full chain down to one pixel: 300 by 200 needs 9 levels. A growing image gets one, because
    // `Bind` refreshes level 0 alone and smaller versions would go stale.
    const int levels = storage.growing ? 1 : std::bit_width<unsigned>(std::max(image.width, image.height));
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
    SendRows(image, 0, image.height);
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCopy::Bind() const {
    glBindTexture(GL_TEXTURE_2D, handle);
    // An end of 0 means that nothing has changed; the exchange marks the rows as sent.
    if (storage.endChangedRow > 0)
        SendRows(storage.image, storage.firstChangedRow, std::exchange(storage.endChangedRow, 0));
}

}  // namespace luminar::gl
