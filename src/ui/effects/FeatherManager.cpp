/*
 * Adds feathers at height 250 for even places and 190 for odd ones, and keeps references to them.
 */
#include "ui/effects/FeatherManager.h"

#include "ui/effects/Feather.h"
#include "ui/effects/FeatherModel.h"
#include "ui/view/CreatePrefab.h"

namespace luminar {

void FeatherManager::Spawn(int index) {
    Node& feather = CreatePrefab::AddChild(this, Feather::PREFAB, false);
    PlaceFeather(feather, index, 190, {100, 60});
    // Drops emptied references, so the list doesn't grow with feathers that are gone.
    std::erase(feathers, Ref<Feather>());
    feathers.emplace_back(feather.Get<Feather>());
}

}  // namespace luminar
