#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace luminar {

class Component;
class Node;

/// The scenes by name, and the one that is loaded.
class Scenes final {
public:
    /// Builds a scene's nodes, wires them, and returns its controller, which starts after everything else.
    using Builder = Component& (*)();

    static void Register(std::string_view name, Builder builder);
    static bool Exists(std::string_view name);

    /// At the end of the frame, destroys all that does not outlive scenes and builds the new one. An unknown name is
    /// logged as an error and changes nothing.
    static void Load(std::string_view name);
    /// Empty before the first scene.
    static const std::string& ActiveName();

    static const std::vector<Node*>& Roots();
    /// The first active node of that name or tag, or null.
    static Node* FindNode(std::string_view name);
    static Node* FindTagged(std::string_view tag);
};

}  // namespace luminar
