/*
 * Draws all live cameras and panels into one off-screen target, in order of depth, and then copies
 * the result to the window or reads it back as an image. `Parts` keeps the painter and the current
 * `Frame`, which holds the targets and is replaced when the size or sample count changes. The
 * picture that `Draw` returns belongs to that frame, so it must be used before the next call.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/render/MeshView.h"
#include "platform/render/gl/LensEffects.h"
#include "platform/render/gl/Painter.h"
#include "platform/render/gl/Passes.h"
#include "platform/scene/Roster.h"
#include "platform/widgets/Panel.h"

namespace luminar {
namespace {

/// OpenGL ES 3.0 promises as many.
constexpr int SAMPLES = 4;

std::string DeviceName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool IsSoftwareRenderer() {
    const std::string name = ToLower(DeviceName());
    return Contains(name, "llvmpipe") || Contains(name, "soft");
}

// The serial number settles equal depths, so the order does not flicker between frames.
template <class T>
std::vector<T*> LiveByDepth() {
    std::vector<T*> live = Roster<T>::Live();
    std::ranges::sort(live, {}, [](const T* each) { return std::pair(each->depth, each->serial()); });
    return live;
}

/// The targets for pictures of one size and quality.
class Frame final {
public:
    Frame(glm::ivec2 size, int samples) : drawn(size, gl::Target::Depth::WITH, samples) {}

    bool Suits(glm::ivec2 size, int samples) const { return drawn.size() == size && drawn.samples() == samples; }

    /// Gives the finished picture.
    const gl::Target& Draw(gl::Painter& painter) {
        painter.BeginFrame();
        drawn.DrawInto();
        painter.ClearColor(Color::BLACK);
        painter.ClearDepth();

        const std::vector<Panel*> panels = LiveByDepth<Panel>();
        auto panel = panels.begin();
        for (const Camera* camera : LiveByDepth<Camera>()) {
            // A panel goes before a camera only when its depth is lower; at equal depth it is
            // drawn on top. Cameras at 0 and 3 with panels at 1 and 5 give camera 0, panel 1,
            // camera 3, panel 5.
            while (panel != panels.end() && (*panel)->depth < camera->depth)
                DrawPanel(painter, **panel++, drawn.size());
            DrawCamera(painter, *camera);
            // The target is shared, so effects also change what earlier cameras and panels have
            // drawn, but nothing drawn later.
            Apply(camera->effects);
        }
        while (panel != panels.end()) DrawPanel(painter, **panel++, drawn.size());

        // Without multisampling the target is already the finished picture and needs no copy.
        if (drawn.samples() == 0) return drawn;
        if (!resolved) resolved.emplace(drawn.size());
        drawn.CopyTo(*resolved);
        return *resolved;
    }

private:
    void Apply(const Camera::Effects& effects) {
        if (effects.vignette <= 0 && effects.chromaticAberration <= 0 && effects.bloom <= 0) return;
        if (!lens) lens.emplace(drawn.size());
        lens->Apply(effects, drawn);
    }

    gl::Target drawn;
    std::optional<gl::Target> resolved;
    std::optional<gl::LensEffects> lens;
};

}  // namespace

struct Renderer::Parts {
    const gl::Target& Draw(glm::ivec2 size, bool smooth) {
        // Widgets have soft edges of their own.
        const int samples = smooth && !Roster<MeshView>::Live().empty() ? SAMPLES : 0;
        if (!frame || !frame->Suits(size, samples)) frame.emplace(size, samples);
        return frame->Draw(painter);
    }

    gl::Painter painter{/*thrifty=*/IsSoftwareRenderer()};
    std::optional<Frame> frame;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()), device(DeviceName()) {}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow(Viewport viewport) {
    const gl::Target& picture = parts->Draw({viewport.width, viewport.height}, smoothEdges);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The whole window is cleared before the copy, which leaves the bars around the viewport
    // black.
    parts->painter.ClearColor(Color::BLACK);
    picture.CopyToWindow({viewport.x, viewport.y});
}

Image Renderer::DrawToImage() {
    // This ignores `smoothEdges`. When its size or sample count differs from the window's, the
    // targets are made anew here and again for the next window picture.
    return parts->Draw({Screen::Width(), Screen::Height()}, /*smooth=*/true).Read();
}

int Renderer::drawCalls() const {
    return parts->painter.drawCalls();
}

}  // namespace luminar
