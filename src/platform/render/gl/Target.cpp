/*
 * Keeps an off-screen framebuffer and moves its pixels to another framebuffer or into memory. With
 * zero samples the colour lands in a texture that shaders can sample; with more it lands in a
 * multisampled renderbuffer and has to be blitted to a plain target first. OpenGL's bindings are
 * changed here and not put back, so code that draws next has to bind its own target again.
 */
#include "platform/render/gl/Target.h"

#include <algorithm>

namespace luminar::gl {

Target::Target(glm::ivec2 size, Depth depth, int samples) : pixels(size), sampleCount(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 0) {
        Attach(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Under the default, repeating, linear filtering along a border would blend in the
        // opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (depth == Depth::WITH) Attach(GL_DEPTH_ATTACHMENT, depthSamples, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void Target::Attach(GLenum attachment, GLuint buffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With zero samples this makes a plain buffer, which is how depth storage goes with the colour
    // texture. The attachments must agree on the sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pixels.x, pixels.y);
}

void Target::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    // A sampler object left on the unit would override the filter and the clamping set on the
    // texture itself.
    glBindSampler(unit, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Target::CopyTo(GLuint destination, glm::ivec2 corner) const {
    const glm::ivec2 end = corner + pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles have the same size, so nothing is scaled: 200 by 100 pixels at corner (10,
    // 20) end at (210, 120). From a multisampled source the blit also resolves the samples to one
    // colour a pixel.
    glBlitFramebuffer(0, 0, pixels.x, pixels.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Target::Read() const {
    Image image = Image::Blank(pixels.x, pixels.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // OpenGL refuses to read pixels from a multisampled framebuffer, so such a target goes through
    // `CopyTo` a plain one first.
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL hands over the bottom row first, so rows are swapped end for end. Of five rows, 0
    // trades with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, image.height - 1 - y));
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace luminar::gl
