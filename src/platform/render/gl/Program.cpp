/*
 * Compiles and links a pair of shaders and looks up their uniforms. Both get the same header and
 * definitions, and a failure in either one surfaces when linking.
 */
#include "platform/render/gl/Program.h"

#include <stdexcept>
#include <string>

namespace luminar::gl {
namespace {

/// Gives the compiler's messages.
std::string Attach(GLuint program, GLenum kind, std::string_view definitions, std::string_view source) {
    // The version directive has to come before everything else in the source.
    const std::string whole =
        std::string("#version 300 es\nprecision highp float;\n").append(definitions).append(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char messages[1024] = {};
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(shader);
    return messages;
}

}  // namespace

Program::Program(std::string_view definitions, std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram()) {
    std::string messages = Attach(name, GL_VERTEX_SHADER, definitions, vertexSource);
    messages += Attach(name, GL_FRAGMENT_SHADER, definitions, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run when a constructor throws.
        glDeleteProgram(name);
        throw std::runtime_error("the graphics driver refused a shader: " + messages);
    }
}

// The cache compares addresses, not text, hence the need for literals. A missing uniform is kept
// as -1, which glUniform calls ignore.
GLint Program::Locate(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

}  // namespace luminar::gl
