/*
 * Keeps templates by path and builds node trees from them. Constructing a template registers it,
 * Find looks it up, and Instantiate runs its factory on a fresh root.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/Journal.h"
#include "platform/scene/Node.h"

namespace luminar {
namespace {

/// Filled before `main` by the templates' constructors, and only read afterwards.
std::map<std::string_view, const Template*>& Catalogue() {
    // Made on first use, so templates in other files can register whatever the order of static
    // initialisation.
    static std::map<std::string_view, const Template*> catalogue;
    return catalogue;
}

}  // namespace

Template::Template(std::string_view path, Factory factory) : path(path), factory(factory) {
    Catalogue().emplace(path, this);
}

const Template* Template::Find(std::string_view path) {
    if (const auto found = Catalogue().find(path); found != Catalogue().end()) return found->second;
    Journal::instance().missingAssets.emplace(path);
    return nullptr;
}

Node& Template::Instantiate(Node* parent, bool active) const {
    // "Prefabs/Game/GameStoneObject" gives "GameStoneObject"; without a slash, npos + 1 wraps to 0
    // and the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    Node& root = parent ? parent->CreateChild(name) : Node::CreateRoot(name);
    root.SetActive(active);
    root.origin = this;
    Assembly assembly;
    factory(root);
    assembly.Finish();
    return root;
}

}  // namespace luminar
