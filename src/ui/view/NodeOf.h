#pragma once

#include "platform/scene/Node.h"

namespace luminar {

/// A parameter that means a node. It takes the node itself or any component on it (a view, a panel, `this`), by
/// reference, pointer or `Ref`.
class NodeOf final {
public:
    NodeOf(Node& node) : target(node) {}
    NodeOf(const Component& component) : target(component.node()) {}
    template <class T>
    NodeOf(T* pointer) : NodeOf(Ref<T>(pointer)) {}
    template <class T>
    NodeOf(const Ref<T>& ref) : NodeOf(*ref) {}

    Node& operator*() const { return target; }
    Node* operator->() const { return &target; }

private:
    Node& target;
};

}  // namespace luminar
