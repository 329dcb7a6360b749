/*
 * Ties an OpenGL object's life to a C++ object, so the context must be current both when a handle
 * is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace luminar::gl {

/// Owns one object of the current OpenGL context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle final {
public:
    Handle() { Generate(1, &name); }
    // The source keeps 0, a name that the glDelete functions ignore, so the object is deleted only
    // once. Declaring this constructor also rules out copying.
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace luminar::gl
