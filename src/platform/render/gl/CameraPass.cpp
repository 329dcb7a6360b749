/*
 * Draws what one camera sees into the current target: first the background and depth are cleared
 * as the camera asks, then come its meshes, and its flares last, over them. Meshes and flares are
 * found through their rosters and chosen by the layer of their node.
 */
#include <map>

#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Flare.h"
#include "platform/render/MeshView.h"
#include "platform/render/gl/MeshQueue.h"
#include "platform/render/gl/Passes.h"
#include "platform/scene/Roster.h"
#include "platform/widgets/Panel.h"

namespace luminar::gl {
namespace {

void DrawMeshes(Painter& painter, const Camera& camera) {
    const Matrix view = camera.ViewMatrix();
    const Matrix& placement = camera.node().WorldMatrix();
    // An orthographic camera looks the same way everywhere, so it passes a direction, and a
    // perspective one its position.
    painter.SetView({camera.ProjectionMatrix() * view, camera.orthographic ? -placement[2] : placement[3]});

    // Lighting is worked out once per layer and shared by its meshes. A layer missing here is one
    // the camera does not see.
    std::map<std::string_view, Lighting> lightings;
    for (const Layer layer : camera.layers) lightings[layer.name] = Lighting::OfLayer(layer);

    MeshQueue queue(view);
    for (const MeshView* mesh : Roster<MeshView>::Live()) {
        const auto lighting = lightings.find(mesh->node().layer().name);
        // Meshes below a panel are left out, since they are drawn with its widgets.
        if (lighting != lightings.end() && !Panel::Of(mesh->node())) queue.Add(*mesh, lighting->second);
    }
    queue.Draw(painter);
}

void DrawFlare(Painter& painter, const Camera& camera, const Flare& flare) {
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Vec3 onScreen = camera.WorldToScreen(flare.node().WorldPosition());
    // From -1 to 1 across the screen. The flare dies away as its light leaves that.
    const Vec2 light = Vec2(onScreen) / screen * 2.f - 1.f;
    // With the light at 1.2 on either axis, half the flare is left; from 1.4 on there is none.
    const float presence = 1 - glm::smoothstep(1.f, 1.4f, std::max(std::abs(light.x), std::abs(light.y)));
    if (onScreen.z <= 0 || presence <= 0 || flare.brightness <= 0) return;

    painter.SetView({});
    for (const Flare::Element& element : flare.elements) {
        if (!element.texture) continue;
        // The last factor evens out the screen's shape: at 1600 by 800, a size of 0.1 and
        // brightness 1 give (0.2, 0.4).
        const Vec2 size = element.size * flare.brightness * 2.f * screen.x / screen;
        // Position 0 lies on the light, 1 in the middle of the screen and 2 opposite the light.
        // For a light at (0.8, 0.4), 1.5 gives (-0.4, -0.2).
        const Rect rect = Rect::Around(light * (1 - element.position), size);
        // Brightness above 1 still enlarges the element but no longer raises its alpha.
        const Color color = element.color.WithAlpha(element.color.a * presence * std::min(flare.brightness, 1.f));
        std::vector<Vertex> quad;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            quad.push_back({.position = Vec3(rect.At(uv), 0), .uv = uv, .color = color});
        }
        painter.DrawQuads({Surface::Flat(element.texture, Material::Blend::ADD)}, quad);
    }
}

}  // namespace

void DrawCamera(Painter& painter, const Camera& camera) {
    if (camera.background) painter.ClearColor(*camera.background);
    if (!camera.sharesDepthBuffer) painter.ClearDepth();
    DrawMeshes(painter, camera);
    for (const Flare* flare : Roster<Flare>::Live()) {
        if (Holds(camera.layers, flare->node().layer())) DrawFlare(painter, camera, *flare);
    }
}

}  // namespace luminar::gl
