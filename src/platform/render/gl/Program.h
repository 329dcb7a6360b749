#pragma once

#include <map>
#include <span>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/gl/Handle.h"

namespace luminar::gl {

/// A vertex and a fragment shader, linked. Setting a value that they do not use does nothing.
class Program final {
public:
    /// `definitions` go before both sources. Throws when they do not compile.
    Program(std::string_view definitions, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    /// For the program in use; the names are literals.
    void SetUnit(const char* sampler, int unit) { glUniform1i(Locate(sampler), unit); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Matrix& value) { glUniformMatrix4fv(Locate(uniform), 1, false, &value[0].x); }
    void Set(const char* uniform, std::span<const Vec4> values) {
        if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
    }

private:
    GLint Locate(const char* uniform);

    GLuint name;
    std::map<const char*, GLint> locations;
};

}  // namespace luminar::gl
