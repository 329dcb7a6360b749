/*
 * Shows one cell of a picture sheet on a flat quad. `Init` picks the sheet by type and attaches
 * its material, and `SetUV` builds the quad, so another cell can be shown later without changing
 * the material.
 */
#include "title/menu/TitleSelectSp.h"

#include "core/util/ReversiUtil.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"

namespace luminar {

namespace {

struct Sheet {
    std::string_view material;
    Vec2 size;
    /// The share of the sheet that one cell takes.
    Vec2 cell{1, 1};
};

/// By `TitleSelectSp::Type`.
constexpr Sheet SHEETS[]{
    {"title_select_board_title_en", {512, 512}, {0.5f, 0.15f}},
    {"title_select_board_title_jp", {256, 256}, {0.5f, 0.25f}},
    {"title_select_board_notification", {38, 38}},
    {"title_select_board_ornament_mlp", {256, 256}, {0.1625f, 0.325f}},
    {"title_select_board_active_add", {270.32f, 78.48f}},
    {"title_select_board_action_add", {334.4f, 140.8f}},
};

}  // namespace

void TitleSelectSp::Init(Type newType, int index_x, int index_y) {
    // Both this and the `MeshView` must be in place before `SetUV`, which uses them.
    type = newType;
    node().Add<MeshView>(nullptr, ReversiUtil::LoadResourceMaterial(SHEETS[static_cast<int>(type)].material));
    SetUV(index_x, index_y);
}

void TitleSelectSp::SetUV(int index_x, int index_y) {
    const Sheet& sheet = SHEETS[static_cast<int>(type)];
    // For `TITLE_EN`, cell (1, 2) runs from (0.5, 0.3) to (1, 0.45), on a quad of 256 by 76.8. The
    // indices are not checked against the sheet.
    const Vec2 corner = sheet.cell * Vec2(index_x, index_y);
    node().Get<MeshView>()->mesh =
        MeshBuilder::Quad(sheet.size * sheet.cell).WithUv({corner, corner + sheet.cell}).Build(node().name);
}

}  // namespace luminar
