#pragma once

#include "platform/Math.h"
#include "platform/render/Image.h"
#include "platform/render/gl/Handle.h"

namespace luminar::gl {

/// A picture to draw into. One with several samples a pixel has to be copied to a plain one before it can be read.
class Target final {
public:
    enum class Depth { WITHOUT, WITH };

    explicit Target(glm::ivec2 size, Depth depth = Depth::WITHOUT, int samples = 0);

    glm::ivec2 size() const { return pixels; }
    int samples() const { return sampleCount; }

    void DrawInto() const;
    void BindTexture(int unit) const;
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer, {0, 0}); }
    void CopyToWindow(glm::ivec2 corner) const { CopyTo(0, corner); }
    /// Opaque.
    Image Read() const;

private:
    void CopyTo(GLuint destination, glm::ivec2 corner) const;
    void Attach(GLenum attachment, GLuint buffer, GLenum format) const;

    glm::ivec2 pixels;
    int sampleCount;
    Framebuffer framebuffer;
    TextureHandle texture;
    Renderbuffer colorSamples;
    Renderbuffer depthSamples;
};

}  // namespace luminar::gl
