#pragma once

#include "platform/render/Texture.h"
#include "platform/render/gl/Handle.h"

namespace luminar::gl {

/// A texture on the graphics card: premultiplied, the top row first, with its smaller versions.
class TextureCopy final {
public:
    explicit TextureCopy(const Texture& source);

    /// To the active unit. What has been drawn into the source meanwhile is sent first.
    void Bind() const;

private:
    Texture::Storage& storage;
    TextureHandle handle;
};

}  // namespace luminar::gl
