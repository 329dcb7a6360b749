#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"

namespace luminar {

/// Owns every node, calls the components' hooks, and carries out destruction and changes of scene at the end of the
/// frame. Private to the platform: the game goes through `Node`, `Component` and `Scenes`.
class World final {
public:
    static World& instance();

    Node& CreateNode(std::string_view name);
    /// The list that holds the children of `parent`, or the roots.
    std::vector<Node*>& ChildrenOf(Node* parent) { return parent ? parent->childNodes : roots; }

    /// Takes a new component into the frame loop; it wakes and starts now, or when the open assembly is finished.
    void Admit(Component& component);
    void Wake(Component& component);
    void Start(Component& component);
    void AnnounceActivity(Component& component, bool active);
    void AnnouncePause(bool paused);

    void Doom(Node& node);
    void Doom(Component& component);

    void Step();
    void LateStep();
    void EndFrame();
    void DestroyEverything();

    Assembly* assembly = nullptr;
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::string activeScene;
    std::optional<std::string> nextScene;

private:
    void CallLive(void (Component::*hook)());
    void DestroyDoomed();
    void BidFarewell(Node& node);
    void BidFarewell(Component& component);
    void Free(Node& node, std::vector<std::unique_ptr<Node>>& graves);
    void ChangeScene(std::string name);

    std::unordered_map<Node*, std::unique_ptr<Node>> nodes;
    std::vector<Node*> roots;
    /// In the order of their creation.
    std::vector<Component*> components;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t componentsMade = 0;
};

}  // namespace luminar
