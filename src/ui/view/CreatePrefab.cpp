/*
 * Instantiates templates below a node, then adjusts the new node's layer, placement or parent.
 */
#include "ui/view/CreatePrefab.h"

namespace luminar {

Node& CreatePrefab::AddChild(NodeOf parent, const Template& prefab, bool resetTransform) {
    Node& child = prefab.Instantiate(&*parent);
    child.SetLayer(parent->layer());
    if (resetTransform) {
        child.SetPosition({0, 0, 0});
        child.SetEulerAngles({0, 0, 0});
        child.SetScale(1);
    }
    return child;
}

void CreatePrefab::Start() {
    Node& instance = prefab.Instantiate(&node());
    instance.SetPosition({0, 0, 0});
    instance.SetEulerAngles({0, 0, 0});
    // Detached only after the zeroing, which is relative to this node, so the instance keeps this
    // node's place.
    instance.SetParent(nullptr, Node::Keep::WORLD_PLACEMENT);
}

}  // namespace luminar
