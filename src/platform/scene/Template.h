#pragma once

#include <string_view>

namespace luminar {

class Node;

/// A recipe for a tree of nodes, under a resource path. Declare one as a constant beside the class it makes:
///
///     const Template DISC("Prefabs/Game/GameStoneObject", [](Node& node) { node.Add<GameStoneObject>(); … });
class Template final {
public:
    using Factory = void (*)(Node& root);

    Template(std::string_view path, Factory factory);
    Template(const Template&) = delete;

    /// Null, and a missing asset, when no template has that path.
    static const Template* Find(std::string_view path);

    /// A new tree under `parent` (or a new root), named after the last part of the path. Its components wake and start
    /// once the factory has returned.
    Node& Instantiate(Node* parent, bool active = true) const;

private:
    std::string_view path;
    Factory factory;
};

}  // namespace luminar
