#include "ui/effects/FeatherModel.h"

#include "base/Text.h"
#include "core/util/ReversiUtil.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"

namespace luminar {

void AddFeatherModel(Node& node, float length) {
    // Bowed along the quill and cupped across it, so that it keeps some breadth as it tumbles.
    const MeshBuilder vane = MeshBuilder::Sheet(4, 8, [length](Vec2 uv) {
        const Vec2 p = uv - 0.5f;
        return length * Vec3(p.x * 0.5f, p.y, 0.55f * p.y * p.y - 0.3f * p.x * p.x);
    });
    MeshView& view = node.Add<MeshView>(vane.Build("feather"), ReversiUtil::LoadResourceMaterial("feather"));
    view.OwnMaterial().SetColor(Material::MAIN_COLOR, Color::WHITE.WithAlpha(0));
}

void PlaceFeather(Node& feather, int index, float y, Vec2 spacing) {
    const int place = index % 5;
    feather.name = Format("feather_{0:D3}", index);
    feather.SetPosition({(place - 2) * spacing.x, y + (place % 2 == 0 ? spacing.y : 0), 0});
}

}  // namespace luminar
