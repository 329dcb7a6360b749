/*
 * Adds one feather below this node, in columns from -40 to 40, at height 75 for even places and 60
 * for odd.
 */
#include "ui/effects/FeatherSpawn_vol2.h"

#include "ui/effects/FeatherModel.h"
#include "ui/effects/Feather_vol2.h"
#include "ui/view/CreatePrefab.h"

namespace luminar {

Feather_vol2& FeatherSpawn_vol2::Spawn(int index) {
    Node& feather = CreatePrefab::AddChild(this, Feather_vol2::PREFAB, false);
    PlaceFeather(feather, index, 60, {20, 15});
    return *feather.Get<Feather_vol2>();
}

}  // namespace luminar
