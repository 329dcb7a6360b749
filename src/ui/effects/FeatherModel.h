#pragma once

#include "platform/Math.h"
#include "ui/view/NodeOf.h"

namespace luminar {

/// Gives a node the look of a white feather, `length` long and fully transparent. `MyTween::Fade` brings it in.
void AddFeatherModel(Node& node, float length);

/// Names the `index`th feather, and puts it in its place among five: `spacing.x` apart at the height `y`, every other
/// one `spacing.y` higher.
void PlaceFeather(Node& feather, int index, float y, Vec2 spacing);

}  // namespace luminar
