/*
 * Applies lens effects to a finished picture by drawing filters over the whole of it. Apply copies
 * the picture aside, makes a small blurred glow from the copy if there is bloom, and composes both
 * back into the picture. All the filters share one vertex shader and one vector of settings, whose
 * meaning differs from filter to filter.
 */
#include "platform/render/gl/LensEffects.h"

namespace luminar::gl {
namespace {

/// The glow is made this many pixels wide, so that it spreads alike at every resolution.
constexpr int GLOW_WIDTH = 128;

// One oversized triangle, made from the vertex number alone: corners 0, 1 and 2 lie at (-1, -1),
// (3, -1) and (-1, 3), so uv runs from 0 to 1 across the visible part.
constexpr std::string_view COVER_ALL = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
}
)";

constexpr std::string_view FILTER_INPUTS = R"(
in vec2 uv;
out vec4 result;
uniform sampler2D source, glow;
uniform vec4 settings;
)";

/// Its settings are a quarter of a pixel of the glow.
constexpr std::string_view KEEP_BRIGHT = R"(
void main() {
    vec2 across = settings.xy, down = vec2(settings.x, -settings.y);
    vec4 mean = (texture(source, uv + across) + texture(source, uv - across) +
                 texture(source, uv + down) + texture(source, uv - down)) / 4.0;
    result = mean * smoothstep(0.4, 0.95, dot(mean.rgb, vec3(0.4, 0.45, 0.15)));
}
)";

/// Its settings are the step from one sample to the next.
constexpr std::string_view BLUR = R"(
void main() {
    result = texture(source, uv) * 0.227 +
             (texture(source, uv + settings.xy * 1.385) + texture(source, uv - settings.xy * 1.385)) * 0.316 +
             (texture(source, uv + settings.xy * 3.231) + texture(source, uv - settings.xy * 3.231)) * 0.070;
}
)";

// `outward` is 0 in the middle and 1 in a corner, where an aberration of 1 moves red and blue by
// 0.015 of the picture in opposite directions. The glow is added more weakly where the picture is
// bright: at 1, only 40% of it counts.
constexpr std::string_view COMPOSE = R"(
void main() {
    float vignette = settings.x, aberration = settings.y, bloom = settings.z;
    vec2 fromMiddle = uv * 2.0 - 1.0;
    float outward = dot(fromMiddle, fromMiddle) / 2.0;
    vec2 shift = fromMiddle * outward * aberration * 0.015;
    vec3 color = vec3(texture(source, uv - shift).r, texture(source, uv).g, texture(source, uv + shift).b);
    color += texture(glow, uv).rgb * bloom * (1.0 - 0.6 * color);
    result = vec4(color * max(1.0 - vignette * smoothstep(0.05, 0.95, outward), 0.0), 1);
}
)";

// Keeps the picture's proportions in whole numbers: 1920 by 1080 gives 128 by 72. A very flat
// picture still gets one row; the width must not be 0.
glm::ivec2 GlowSize(glm::ivec2 size) {
    return {GLOW_WIDTH, std::max(GLOW_WIDTH * size.y / size.x, 1)};
}

Program Filter(std::string_view source) {
    return {"", COVER_ALL, std::string(FILTER_INPUTS).append(source)};
}

}  // namespace

LensEffects::LensEffects(glm::ivec2 size)
    : sharp(size),
      glow(GlowSize(size)),
      halfBlurred(GlowSize(size)),
      keepBright(Filter(KEEP_BRIGHT)),
      blur(Filter(BLUR)),
      compose(Filter(COMPOSE)) {
    // A uniform can only be set on the program in use. `source` needs no such call, as samplers
    // start at unit 0.
    compose.Use();
    compose.SetUnit("glow", 1);
}

void LensEffects::Apply(const Camera::Effects& effects, const Target& picture) {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    // Compose writes into the picture, so it has to read from a copy: sampling a texture while
    // drawing into it is undefined.
    picture.CopyTo(sharp);
    if (effects.bloom > 0) MakeGlow();
    // Without bloom this may be an earlier glow, which compose multiplies by 0.
    glow.BindTexture(1);
    Fill(picture, compose, sharp, {effects.vignette, effects.chromaticAberration, effects.bloom, 0});
}

void LensEffects::MakeGlow() {
    const Vec2 pixel = 1.f / Vec2(glow.size());
    Fill(glow, keepBright, sharp, Vec4(pixel / 4.f, 0, 0));
    // Each round blurs across into the spare target and then down back into the glow. The second
    // round doubles the steps, so its outermost samples lie about 6.5 glow pixels away.
    for (const float spread : {1.f, 2.f}) {
        Fill(halfBlurred, blur, glow, {pixel.x * spread, 0, 0, 0});
        Fill(glow, blur, halfBlurred, {0, pixel.y * spread, 0, 0});
    }
}

void LensEffects::Fill(const Target& target, Program& program, const Target& source, Vec4 settings) const {
    target.DrawInto();
    source.BindTexture(0);
    program.Use();
    program.Set("settings", settings);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace luminar::gl
