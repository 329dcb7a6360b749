// Whole frames at 640x1136 as the window draws them. "Time" is a frame; "CPU" is the game's own thread.

#include <benchmark/benchmark.h>

#include "base/Text.h"
#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Node.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/window/Display.h"

namespace luminar {
namespace {

template <class T>
T& AddWidget(Node& parent, Vec2 at, glm::ivec2 size, int depth) {
    T& widget = parent.CreateChildWith<T>("widget");
    widget.node().SetPosition(Vec3(at, 0));
    widget.SetSize(size.x, size.y);
    widget.depth = depth;
    return widget;
}

void AddSprite(Node& parent, const std::string& atlas, std::string_view name, Vec2 at, glm::ivec2 size, int depth) {
    Sprite& sprite = AddWidget<Sprite>(parent, at, size, depth);
    sprite.SetPicture(Resources::LoadAtlas("Sprites/Atlas/" + atlas), name);
    sprite.type = Sprite::Type::SLICED;
}

void AddLabel(Node& parent, std::string text, Vec2 at, glm::ivec2 size, int depth) {
    Label& label = AddWidget<Label>(parent, at, size, depth);
    label.text = std::move(text);
    label.fontSize = size.y - 3;
    label.effect = Label::Effect::OUTLINE;
}

void BuildList() {
    Node& window = Canvas::CreatePanel(Canvas::CreateRoot(), "window", 0);
    AddSprite(window, "UI", "window_base", {0, 0}, {640, 1136}, 0);
    AddSprite(window, "UIMulti", "window_base_multiply_alpha", {0, 0}, {640, 1136}, 1);
    AddSprite(window, "UI", "window_info_field", {0, 0}, {640, 1100}, 2);
    Node& list = Canvas::CreatePanel(window, "list", 1);
    list.Get<Panel>()->clip = Rect::Around({0, 0}, {600, 900});
    for (int i = 0; i < 100; ++i) {
        Node& row = list.CreateChild("row");
        row.SetPosition({0, 420 - 100 * i, 0});
        AddSprite(row, "UI", "friend_list_frame", {0, 0}, {560, 96}, 0);
        AddSprite(row, "UI", "window_star_on", {-230, 0}, {72, 72}, 1);
        AddSprite(row, "Button", "deco_button_base", {200, 0}, {140, 76}, 2);
        AddLabel(row, Format("{0}位 リバーシ名人", i + 1), {-40, 18}, {300, 35}, 3);
        AddLabel(row, Format("レート {0} 最終対局 3日前", 2400 - 7 * i), {-40, -22}, {300, 23}, 3);
        AddLabel(row, "対戦", {200, 0}, {100, 30}, 3);
    }
}

void BuildBoard() {
    Node& world = Node::CreateRoot("world");
    const auto place = [&](Vec3 position, Vec3 angles = {}) -> Node& {
        Node& node = world.CreateChild("part");
        node.SetPosition(position);
        node.SetEulerAngles(angles);
        return node;
    };
    const auto material = [](std::string_view text) { return std::make_shared<Material>(*Material::Parse(text)); };
    place({0, 27, -7}, {75, 0, 0}).Add<Camera>();
    place({}).Add<Light>(Light::Kind::AMBIENT, Color::WHITE, 0.45f);
    place({}, {55, 140, 0}).Add<Light>(Light::Kind::DIRECTIONAL, Color{1, 0.95f, 0.85f}, 0.7f);

    const auto table = material("shading lit\ncolor _Color 0.4 0.22 0.1\ntexture _MainTex Texturs/icon_default 9 9");
    const auto brass = material("shading lit\ncolor _Color 0.9 0.7 0.3\nfloat _Metallic 1\nfloat _Glossiness 0.6");
    const auto felt = material("shading lit\ncolor _Color 0.1 0.5 0.25");
    const auto glaze = material("shading lit\nfloat _Glossiness 0.7");
    const auto shadow = material("blend alpha\ncolor _Color 0 0 0 1\ntexture _MainTex Texturs/flare_glow");
    place({0, -1, 0}).Add<MeshView>(MeshBuilder::Floor({60, 60}).Build(), table);
    place({0, -0.6f, 0}).Add<MeshView>(MeshBuilder::Box({17, 1, 17}, 0.4f).Build(), brass);
    place({}).Add<MeshView>(MeshBuilder::Floor({16, 16}).Build(), felt);

    std::vector<Vec2> profile{{0, 0}, {0.85f, 0}};
    for (const Vec2& point : MeshBuilder::Arc({0.73f, 0.03f}, 0.12f, 0, 85, 4)) profile.push_back(point);
    profile.emplace_back(0, 0.19f);
    const MeshBuilder half = MeshBuilder::Lathe(profile);
    const auto disc = half.Tinted({0.06f, 0.06f, 0.07f}).Add(half.Turned({180, 0, 0})).Build();
    for (int i = 0; i < 64; ++i) {
        const Vec3 square(-7 + i % 8 * 2, 0.2f, -7 + i / 8 * 2);
        place(square, {0, 0, i % 3 * 180}).Add<MeshView>(disc, glaze);
        place(square - Vec3(0, 0.18f, 0.2f)).Add<MeshView>(MeshBuilder::Floor({3, 3}).Build(), shadow);
    }
}

void Draw(benchmark::State& state, void (*build)(), bool smoothEdges = true) {
    const TemporaryFolder profile;
    const Runtime runtime({.profileFolder = profile.path()});
    build();
    const Display& display = **Display::Any();
    display.renderer().smoothEdges = smoothEdges;
    display.Present();
    for ([[maybe_unused]] auto frame : state) display.Present();
    state.counters["draw calls"] = display.renderer().drawCalls();
}

BENCHMARK_CAPTURE(Draw, list_of_100_rows, BuildList)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(Draw, full_board, BuildBoard)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(Draw, full_board_with_hard_edges, BuildBoard, false)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace luminar
