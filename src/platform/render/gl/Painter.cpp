/*
 * Turns a style and some triangles into OpenGL state and one draw call. Each of the drawing
 * methods goes through Prepare, which sets blending, culling, depth and textures, picks the shader
 * variant and fills in its uniforms from the style and the current view. Loose triangles pass
 * through one shared stream geometry that is refilled for each call, while meshes are drawn from
 * kept copies. The view therefore has to be set before drawing.
 */
#include "platform/render/gl/Painter.h"

#include <GLES2/gl2ext.h>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/render/gl/SurfaceShader.h"

namespace luminar::gl {
namespace {

// Unscoped, so that a unit can be added to GL_TEXTURE0 and passed as a number.
enum Unit { MAIN, PIECE_TARGET, PIECE_ADD, PIECE_MULTIPLY };

/// In still smaller versions of an atlas, its pictures run into one another.
constexpr float LAST_ATLAS_LEVEL = 3;

Vec4 TilingOf(const Material::TextureSlot& slot) {
    return {slot.scale, slot.offset};
}

// The shader's colours are already multiplied by their alpha, hence GL_ONE for the source.
// MULTIPLY gives source * target + target * (1 - alpha): a target of 0.5 under colour 0.4 at alpha
// 0.5 becomes 0.5 * 0.2 + 0.5 * 0.5 = 0.35, and alpha 0 leaves it as it was.
void SetBlending(Material::Blend blend) {
    Switch(GL_BLEND, blend != Material::Blend::OPAQUE);
    glBlendFunc(blend == Material::Blend::MULTIPLY ? GL_DST_COLOR : GL_ONE,
                blend == Material::Blend::ADD ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// The program must be in use. The shader's light arrays have four slots, so the lighting may hold
// at most four places.
void SetLighting(Program& program, const Surface& surface, const Lighting& lighting) {
    program.Set("ambient", Vec4(lighting.ambient, 0));
    program.Set("lightPlaces", lighting.places);
    program.Set("lightColors", lighting.colors);
    program.Set("emission", surface.emission);
    // The sharpness of highlights grows from 1 at glossiness 0 to 128 at glossiness 1.
    program.Set("finish", Vec4(surface.metallic, surface.glossiness, std::exp2(7 * surface.glossiness), 0));
}

bool HasExtension(std::string_view name) {
    return Contains(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

}  // namespace

Painter::Painter(bool thrifty)
    : white(Texture::FromImage({1, 1, {255, 255, 255, 255}})), clear(Texture::FromImage(Image::Blank(1, 1))) {
    glSamplerParameteri(clamping, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(clamping, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clamping, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Level 3 is an eighth of the full width and height.
    glSamplerParameterf(clamping, GL_TEXTURE_MAX_LOD, LAST_ATLAS_LEVEL);
    glSamplerParameteri(repeating, GL_TEXTURE_MIN_FILTER, thrifty ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (!thrifty && HasExtension("GL_EXT_texture_filter_anisotropic")) {
        glSamplerParameterf(repeating, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    }
    // Equal depth passes, so that of two surfaces at the same depth the later one shows.
    glDepthFunc(GL_LEQUAL);
}

void Painter::BeginFrame() {
    textures.DropOrphans();
    meshes.DropOrphans();
    calls = 0;
}

void Painter::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
    // glClear obeys the depth mask, which the last draw may have left off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::DrawQuads(const Style& style, std::span<const Vertex> vertices) {
    // Vertices short of a whole quad are dropped: 10 of them make 2 quads and 12 indices.
    const std::size_t indexCount = vertices.size() / 4 * 6;
    // The index list only grows and is shared by later calls. With 6 indices in it the next quad
    // starts at vertex 4 and adds 4, 5, 6, 4, 6, 7.
    while (quadTriangles.size() < indexCount) {
        const int first = Count(quadTriangles) / 6 * 4;
        quadTriangles.insert(quadTriangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    DrawTriangles(style, vertices, std::span(quadTriangles).first(indexCount));
}

void Painter::DrawTriangles(const Style& style, std::span<const Vertex> vertices, std::span<const int> triangles) {
    Prepare(style, /*instanced=*/false);
    stream.Fill(vertices, triangles);
    stream.Draw();
}

void Painter::DrawInstances(const Style& style, const std::shared_ptr<const Mesh>& mesh,
                            std::span<const Geometry::Instance> instances) {
    Prepare(style, /*instanced=*/true);
    meshes.Of(mesh).Draw(instances);
}

// Sets all the state a draw depends on, since the draw before may have had another style.
// ProgramFor has to come before the uniforms because it puts the program in use.
void Painter::Prepare(const Style& style, bool instanced) {
    ++calls;
    const Surface& surface = style.surface;
    // What fades out at a clip's edge has to be blended.
    SetBlending(view.clip && surface.blend == Material::Blend::OPAQUE ? Material::Blend::ALPHA : surface.blend);
    Switch(GL_CULL_FACE, !surface.bothSides);
    glFrontFace(style.mirrored ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, style.depth != Depth::IGNORE);
    glDepthMask(style.depth == Depth::TEST_AND_WRITE);
    BindTextures(surface);

    Program& program = ProgramFor(style, instanced);
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("mainTiling", TilingOf(surface.main));
    if (style.lighting) SetLighting(program, surface, *style.lighting);
    if (view.clip) {
        // The shader divides by the softness, so a hard edge gets a tiny one instead of 0.
        const Vec2 softness = glm::max(view.clipSoftness, 0.01f);
        program.Set("clipRect", Vec4(view.clip->min, view.clip->max));
        program.Set("clipSoftness", Vec4(softness, softness));
    }
}

// Finds the shader variant for a set of features, compiling it at first need. The blend mode comes
// from the surface, not from the clip's override, so a clipped opaque surface still counts as
// SOLID.
Program& Painter::ProgramFor(const Style& style, bool instanced) {
    const Surface& surface = style.surface;
    const std::pair<std::string_view, int> features[] = {
        {"INSTANCED", instanced},
        {"CLIPPED", view.clip.has_value()},
        {"SOLID", surface.blend == Material::Blend::OPAQUE},
        {"TEXTURED", surface.main.texture != nullptr},
        {"PIECE", surface.shading == Material::Shading::PIECE},
        {"LIT", style.lighting != nullptr},
        {"LIGHTS", style.lighting ? Count(style.lighting->places) : 0},
        {"SHINY", surface.glossiness > 0 || surface.metallic > 0},
    };
    decltype(programs)::key_type key;
    // A feature added to the list needs another slot in the key's array too, or variants that
    // differ only in it would share a program.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = features[i].second;
    if (const auto found = programs.find(key); found != programs.end()) {
        found->second.Use();
        return found->second;
    }

    std::string definitions;
    for (const auto& [name, value] : features) definitions += fmt::format("#define {} {}\n", name, value);
    // Built in place, as a program cannot be copied or moved. Map entries stay where they are, so
    // the returned reference survives later insertions.
    Program& program =
        programs.try_emplace(key, definitions, SURFACE_VERTEX_SHADER, SURFACE_FRAGMENT_SHADER).first->second;
    program.Use();
    // Units are stored in the program itself, so setting them once is enough.
    program.SetUnit("mainTexture", MAIN);
    program.SetUnit("targetTexture", PIECE_TARGET);
    program.SetUnit("addTexture", PIECE_ADD);
    program.SetUnit("multiplyTexture", PIECE_MULTIPLY);
    return program;
}

void Painter::BindTextures(const Surface& surface) {
    const auto bind = [&](Unit unit, const auto& texture, const auto& fallback) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindSampler(unit, surface.repeats ? repeating : clamping);
        textures.Of(texture ? texture : fallback).Bind();
    };
    bind(MAIN, surface.main.texture, white);
    // Other shadings compile to a shader that reads at most the main texture.
    if (surface.shading != Material::Shading::PIECE) return;
    bind(PIECE_TARGET, surface.pieceTarget, white);
    bind(PIECE_ADD, surface.pieceAdd, clear);
    bind(PIECE_MULTIPLY, surface.pieceMultiply, clear);
}

}  // namespace luminar::gl
