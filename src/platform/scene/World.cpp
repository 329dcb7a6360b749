/*
 * Drives the life of nodes and components. Admit wakes and starts a component or leaves it to the
 * open assembly; Step and LateStep call hooks on the live ones. Doom just notes what is to go, and
 * EndFrame destroys it, then changes scene if one was asked for. Destruction goes in fixed stages:
 * farewells, expiry of references, stopping of orphaned tasks, and last the destructors.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/Singleton.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"

namespace luminar {

World& World::instance() {
    return Lazy<World>();
}

Node& World::CreateNode(std::string_view name) {
    std::unique_ptr<Node> made(new Node(name));
    Node& node = *made;
    nodes.emplace(&node, std::move(made));
    return node;
}

void World::Admit(Component& component) {
    component.serialNumber = ++componentsMade;
    components.push_back(&component);
    if (assembly) {
        assembly->added.emplace_back(component);
    } else {
        Wake(component);
        Start(component);
    }
}

void World::Wake(Component& component) {
    Guarded([&] { component.OnWake(); });
    // Set after OnWake, so a change of activity made by that hook is not announced twice:
    // AnnounceActivity ignores it, and the next line reports the outcome.
    component.awake = true;
    if (component.node().activeInTree()) AnnounceActivity(component, true);
}

void World::Start(Component& component) {
    Guarded([&] { component.Start(); });
}

void World::AnnounceActivity(Component& component, bool active) {
    if (!component.awake || component.farewelled) return;
    Guarded([&] { active ? component.OnActivate() : component.OnDeactivate(); });
}

void World::AnnouncePause(bool paused) {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]->IsLive()) Guarded([&] { components[i]->OnPause(paused); });
    }
}

void World::Doom(Node& node) {
    if (!std::exchange(node.doomed, true)) doomedNodes.emplace_back(node);
}

void World::Doom(Component& component) {
    // The same component may be listed twice; `farewelled` and then the expired reference make
    // DestroyDoomed skip the second entry.
    doomedComponents.emplace_back(component);
}

void World::Step() {
    CallLive(&Component::Step);
}

void World::LateStep() {
    CallLive(&Component::LateStep);
}

void World::CallLive(void (Component::*hook)()) {
    // By index, and only those that are there now: a hook may add components.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]->IsLive()) Guarded([&] { (components[i]->*hook)(); });
    }
}

void World::EndFrame() {
    DestroyDoomed();
    // Emptied before the builder runs, so a Load called while building is kept until the end of
    // the next frame.
    if (nextScene) ChangeScene(*std::exchange(nextScene, std::nullopt));
    Scheduler::instance().Sweep();
}

void World::ChangeScene(std::string name) {
    for (Node* root : roots) {
        if (!root->persistent) Doom(*root);
    }
    DestroyDoomed();
    activeScene = std::move(name);
    Guarded([&] {
        Assembly scene;
        scene.Finish(&builders.at(activeScene)());
    });
}

void World::DestroyEverything() {
    // A farewell may bring a singleton's node to life.
    while (!roots.empty()) {
        for (Node* root : roots) Doom(*root);
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        // Taken out first, because a farewell may doom more; those fill the emptied lists and get
        // another round of the loop.
        const auto goingNodes = std::exchange(doomedNodes, {});
        const auto goingComponents = std::exchange(doomedComponents, {});
        for (const auto& node : goingNodes) {
            if (node) BidFarewell(*node);
        }
        for (const auto& component : goingComponents) {
            if (component) BidFarewell(*component);
        }

        // Every reference turns false before the first destructor runs, so that none meets a half-destroyed object.
        std::vector<std::unique_ptr<Node>> nodeGraves;
        std::vector<std::unique_ptr<Component>> componentGraves;
        for (const auto& node : goingNodes) {
            // Already freed along with a doomed ancestor earlier in the list.
            if (!node) continue;
            std::erase(ChildrenOf(node->parentNode), node.get());
            Free(*node, nodeGraves);
        }
        for (const auto& going : goingComponents) {
            if (!going) continue;
            auto& siblings = going->node().ownComponents;
            const auto place = std::ranges::find(siblings, going.get(), &std::unique_ptr<Component>::get);
            componentGraves.emplace_back(std::move(*place))->Expire();
            siblings.erase(place);
        }
        // Has to come before the graves are emptied at the end of this round, as it reads the flag
        // in the components.
        std::erase_if(components, [](const Component* component) { return component->farewelled; });
        // Expiry has made the host references false, which is how the tasks are picked. Their
        // coroutine frames are destroyed while the objects are still in memory.
        Scheduler::instance().Stop([](const Task& task) { return !task.host; });
        Scheduler::instance().Sweep();
    }
}

void World::BidFarewell(Node& node) {
    // By index: a farewell may add components and children.
    for (std::size_t i = 0; i < node.ownComponents.size(); ++i) BidFarewell(*node.ownComponents[i]);
    for (std::size_t i = 0; i < node.childNodes.size(); ++i) BidFarewell(*node.childNodes[i]);
}

void World::BidFarewell(Component& component) {
    if (component.farewelled) return;
    // Goes before the flag is set, since AnnounceActivity passes over a farewelled component.
    if (component.node().activeInTree()) AnnounceActivity(component, false);
    component.farewelled = true;
    if (component.awake) Guarded([&] { component.OnDestroy(); });
}

void World::Free(Node& node, std::vector<std::unique_ptr<Node>>& graves) {
    node.Expire();
    for (const auto& component : node.ownComponents) {
        // Also marks a component added after its node's farewell, which would otherwise leave a
        // dangling pointer in `components`.
        component->farewelled = true;
        component->Expire();
    }
    // Extracted, not erased, so the node outlives this walk and its children can still be reached.
    graves.push_back(std::move(nodes.extract(&node).mapped()));
    for (Node* child : node.childNodes) Free(*child, graves);
}

}  // namespace luminar
