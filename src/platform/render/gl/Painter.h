#pragma once

#include <map>
#include <optional>
#include <span>

#include "platform/render/Lighting.h"
#include "platform/render/Surface.h"
#include "platform/render/gl/Copies.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/TextureCopy.h"

namespace luminar::gl {

/// Draws triangles with a surface into the current target. It keeps the shaders, textures and meshes this takes.
class Painter final {
public:
    struct View {
        Matrix viewProjection{1};
        /// A point with w = 1, or the direction towards the viewer with w = 0.
        Vec4 eye{0, 0, -1, 0};
        /// In the world's x and y.
        std::optional<Rect> clip;
        Vec2 clipSoftness{0, 0};
    };

    enum class Depth { IGNORE, TEST, TEST_AND_WRITE };

    struct Style {
        Surface surface;
        Depth depth = Depth::IGNORE;
        /// Null for none.
        const Lighting* lighting = nullptr;
        /// Whether the triangles' placement has turned their winding round.
        bool mirrored = false;

        bool operator==(const Style&) const = default;
    };

    /// A `thrifty` painter filters textures more coarsely, for a renderer without a graphics card.
    explicit Painter(bool thrifty);

    /// Frees the copies of what has gone, and counts the calls afresh.
    void BeginFrame();
    int drawCalls() const { return calls; }

    void SetView(const View& newView) { view = newView; }
    void ClearColor(Color color);
    void ClearDepth();

    /// In the world; four vertices to a quad.
    void DrawQuads(const Style& style, std::span<const Vertex> vertices);
    void DrawTriangles(const Style& style, std::span<const Vertex> vertices, std::span<const int> triangles);
    void DrawInstances(const Style& style, const std::shared_ptr<const Mesh>& mesh,
                       std::span<const Geometry::Instance> instances);

private:
    void Prepare(const Style& style, bool instanced);
    Program& ProgramFor(const Style& style, bool instanced);
    void BindTextures(const Surface& surface);

    View view;
    int calls = 0;
    /// By the values of the shader's features.
    std::map<std::array<int, 8>, Program> programs;
    Copies<Texture, TextureCopy> textures;
    Copies<Mesh, Geometry> meshes;
    Geometry stream;
    std::vector<int> quadTriangles;
    Sampler clamping;
    Sampler repeating;
    std::shared_ptr<const Texture> white;
    std::shared_ptr<const Texture> clear;
};

}  // namespace luminar::gl
