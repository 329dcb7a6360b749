/*
 * Serves the scene registry and the node searches from the state kept in World. Loading just notes
 * the wanted name, which World::EndFrame picks up.
 */
#include "platform/scene/Scenes.h"

#include "base/Log.h"
#include "platform/scene/World.h"

namespace luminar {
namespace {

// Goes depth first, a node before its children and these before its next sibling. An inactive node
// is skipped with its whole subtree, so an active child below it is not found.
Node* FindActive(const std::vector<Node*>& nodes, std::string Node::* field, std::string_view wanted) {
    for (Node* node : nodes) {
        if (!node->active()) continue;
        if (Node* found = node->*field == wanted ? node : FindActive(node->children(), field, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(std::string_view name, Builder builder) {
    World::instance().builders.insert_or_assign(std::string(name), builder);
}

bool Scenes::Exists(std::string_view name) {
    return World::instance().builders.contains(name);
}

void Scenes::Load(std::string_view name) {
    if (Exists(name)) {
        // A second call in the same frame replaces the first, so one scene is built.
        World::instance().nextScene = name;
    } else {
        Log::Error("there is no scene \"{}\"", name);
    }
}

const std::string& Scenes::ActiveName() {
    return World::instance().activeScene;
}

const std::vector<Node*>& Scenes::Roots() {
    return World::instance().ChildrenOf(nullptr);
}

Node* Scenes::FindNode(std::string_view name) {
    return FindActive(Roots(), &Node::name, name);
}

Node* Scenes::FindTagged(std::string_view tag) {
    return FindActive(Roots(), &Node::tag, tag);
}

}  // namespace luminar
