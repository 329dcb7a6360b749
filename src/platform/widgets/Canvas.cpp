#include "platform/widgets/Canvas.h"

#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Panel.h"

namespace luminar {
namespace {

constexpr float LEAST_WIDTH = 640;
constexpr float LEAST_HEIGHT = 960;

float PixelsPerUnit() {
    return std::min(Screen::Width() / LEAST_WIDTH, Screen::Height() / LEAST_HEIGHT);
}

Vec2 ScreenMiddle() {
    return Vec2(Screen::Width(), Screen::Height()) / 2.f;
}

}  // namespace

// Both are rounded to the nearest unit rather than cut, so that a cover of the canvas's size leaves at most a quarter
// of a unit of the screen bare at an edge.
int Canvas::Width() {
    return RoundToInt(Screen::Width() / PixelsPerUnit());
}

int Canvas::Height() {
    return RoundToInt(Screen::Height() / PixelsPerUnit());
}

Rect Canvas::Bounds() {
    return Rect::Around({0, 0}, {Width(), Height()});
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) {
    return (screenPoint - ScreenMiddle()) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + ScreenMiddle();
}

Node& Canvas::CreateRoot() {
    Node& root = Node::CreateRoot("UI Root");
    root.tag = "UIRoot";
    root.SetLayer(Layer::UI);
    return root;
}

Node& Canvas::CreatePanel(Node& parent, std::string_view name, int depth) {
    Node& node = parent.CreateChild(name);
    node.Add<Panel>(depth);
    return node;
}

}  // namespace luminar
