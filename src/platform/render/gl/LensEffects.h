#pragma once

#include "platform/render/Camera.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Target.h"

namespace luminar::gl {

/// A camera's vignette, chromatic aberration and bloom, for pictures of one size.
class LensEffects final {
public:
    explicit LensEffects(glm::ivec2 size);

    /// Leaves `picture` as the target that is drawn into.
    void Apply(const Camera::Effects& effects, const Target& picture);

private:
    void MakeGlow();
    void Fill(const Target& target, Program& program, const Target& source, Vec4 settings) const;

    Target sharp;
    Target glow;
    Target halfBlurred;
    VertexArray noVertices;
    Program keepBright;
    Program blur;
    Program compose;
};

}  // namespace luminar::gl
