/*
 * Turns one picture of an atlas into quads for the widget batch. `SetPicture` looks the picture up
 * once and keeps the result; `Draw` sets the surface of the atlas page before it adds quads, all
 * in the node's own space. A centre crop takes precedence over `type`, which otherwise picks a
 * plain quad or one of the helpers below. The helpers cut the widget's rectangle and the picture's
 * uv by the same shares, so that the two stay in step.
 */
#include "platform/widgets/Sprite.h"

#include "platform/Journal.h"
#include "platform/widgets/WidgetBatch.h"

namespace luminar {
namespace {

// A share runs from 0 to 1 on both axes: (0, 0) to (0.5, 1) gives the left half of `whole`.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.At(share.min), whole.At(share.max)};
}

void DrawSliced(WidgetBatch& batch, const Rect& rect, const Atlas::Picture& picture) {
    const Vec2 before(picture.border.left, picture.border.bottom);
    const Vec2 after(picture.border.right, picture.border.top);
    const Vec2 size(picture.width, picture.height);
    // Borders that do not fit give way together.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(before + after, 1.f), 1.f);
    // The squeeze is found for each axis by itself. Borders of 40 and 40 in a width of 60 give
    // 0.75, so each takes 30 and the middle column has no width. The uv cuts are not squeezed, so
    // a border shrinks but is still shown whole.
    const Vec2 cuts[] = {rect.min, rect.min + before * squeeze, rect.max - after * squeeze, rect.max};
    const Vec2 uv[] = {picture.uv.min, picture.uv.At(before / size), picture.uv.At(1.f - after / size), picture.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            batch.AddQuad(Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                          Rect{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, batch.color());
        }
    }
}

void DrawTiled(WidgetBatch& batch, const Rect& rect, const Atlas::Picture& picture) {
    // The least size of 2 keeps the loops below moving forward, even for a picture without size.
    const Vec2 tile = glm::max(Vec2(picture.width, picture.height), 2.f);
    for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
        for (float x = rect.min.x; x < rect.max.x; x += tile.x) {
            // Tiles start at the lower left, and the last ones are cut off, not shrunk. With tiles
            // of 40 in a width of 100, the third is 20 wide and shows the left half of the
            // picture.
            const Rect shown = Rect{{x, y}, Vec2(x, y) + tile}.Intersection(rect);
            batch.AddQuad(shown, PartOf(picture.uv, {{0, 0}, shown.Size() / tile}), batch.color());
        }
    }
}

/// A fan of wedges, each an eighth of the turn at most so that none goes round a corner.
void DrawRadial(WidgetBatch& batch, const Rect& rect, const Rect& uv, float amount, bool clockwise) {
    const auto onRim = [&](float turn) {
        const float angle = glm::radians(360 * turn);
        const Vec2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the direction out to the edge of the unit
        // square. Turn 0 gives (0.5, 1), the middle of the top; 0.125 counter-clockwise gives the
        // corner (0, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr float WEDGE = 0.125f;
    for (float turn = 0; turn < amount; turn += WEDGE) {
        const Vec2 from = onRim(turn);
        const Vec2 to = onRim(std::min(turn + WEDGE, amount));
        // A triangle passed as a quad, with the centre as both first and last corner.
        batch.AddQuad(WidgetBatch::Corners{rect.Centre(), rect.At(from), rect.At(to), rect.Centre()},
                      WidgetBatch::Corners{uv.Centre(), uv.At(from), uv.At(to), uv.Centre()}, batch.color());
    }
}

void DrawFilled(WidgetBatch& batch, const Sprite& sprite, const Rect& uv) {
    const float amount = glm::clamp(sprite.fillAmount, 0.f, 1.f);
    if (sprite.fillDirection == Sprite::FillDirection::RADIAL_360) {
        return DrawRadial(batch, sprite.LocalRect(), uv, amount, sprite.fillInverted);
    }
    const int axis = sprite.fillDirection == Sprite::FillDirection::HORIZONTAL ? 0 : 1;
    Rect share{{0, 0}, {1, 1}};
    // Inverting keeps the amount but fills from the other end: 0.3 covers 0 to 0.3, or 0.7 to 1
    // when inverted.
    share.min[axis] = sprite.fillInverted ? 1 - amount : 0;
    share.max[axis] = sprite.fillInverted ? 1 : amount;
    batch.AddQuad(PartOf(sprite.LocalRect(), share), PartOf(uv, share), batch.color());
}

}  // namespace

void Sprite::SetPicture(std::shared_ptr<const Atlas> atlas, std::string_view pictureName) {
    source = std::move(atlas);
    name = std::string(pictureName);
    // `found` is set only when there is an atlas, so `Draw` needs to check no more than `found`
    // before it uses `source`.
    found = source ? source->Find(name) : nullptr;
    if (source && !found && !name.empty()) Journal::instance().missingAssets.insert(source->name() + "/" + name);
}

void Sprite::FitToPicture() {
    if (found) SetSize(found->width, found->height);
}

void Sprite::Draw(WidgetBatch& batch) const {
    if (!found || !source->writesColor()) return;
    batch.SetSurface(Surface::Flat(found->page, source->blend()));
    if (centreCrop) {
        // A crop of 50 from a width of 200 is a share of 0.25, so u runs from 0.375 to 0.625 of
        // the picture. A crop larger than the picture shows all of it.
        const Vec2 share = glm::min(*centreCrop / Vec2(found->width, found->height), 1.f);
        return batch.AddQuad(LocalRect(), PartOf(found->uv, Rect::Around({0.5f, 0.5f}, share)), batch.color());
    }
    switch (type) {
    case Type::SIMPLE: return batch.AddQuad(LocalRect(), found->uv, batch.color());
    case Type::SLICED: return DrawSliced(batch, LocalRect(), *found);
    case Type::TILED: return DrawTiled(batch, LocalRect(), *found);
    case Type::FILLED: return DrawFilled(batch, *this, found->uv);
    }
}

}  // namespace luminar
