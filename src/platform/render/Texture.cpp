/*
 * Keeps a picture either as an image or as a packed file, and knows its size in both cases without
 * decoding the file.
 */
#include "platform/render/Texture.h"

#include "platform/render/TextureStorage.h"

namespace luminar {

Texture::Texture() : stored(std::make_unique<Storage>()) {}

Texture::~Texture() = default;

std::shared_ptr<const Texture> Texture::FromImage(Image image) {
    // The constructor is private, which rules out `std::make_shared`.
    const std::shared_ptr<Texture> texture(new Texture());
    texture->pixelWidth = image.width;
    texture->pixelHeight = image.height;
    texture->stored->image = std::move(image);
    return texture;
}

std::shared_ptr<const Texture> Texture::FromFileBytes(Bytes file) {
    const auto size = Image::SizeOf(file);
    if (!size) return nullptr;
    const std::shared_ptr<Texture> texture(new Texture());
    texture->pixelWidth = size->width;
    texture->pixelHeight = size->height;
    texture->stored->file = std::move(file);
    return texture;
}

Bytes Texture::EncodePng() const {
    // An empty `file` means that the texture came from an image. Otherwise the file is decoded
    // afresh for this call, and the result is not kept.
    if (stored->file.empty()) return stored->image.EncodePng();
    const Result<Image> image = Image::Decode(stored->file);
    return image ? image->EncodePng() : Bytes{};
}

}  // namespace luminar
