#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "ui/view/View.h"

namespace luminar {

/// Makes instances of templates. As a component it makes one, as a root that stands where its own node does.
class CreatePrefab final : public Component {
public:
    /// On the parent's layer; with `resetTransform`, without the placement that the template gave it.
    static Node& AddChild(NodeOf parent, const Template& prefab, bool resetTransform);

    /// The `T` of a new instance of "Prefabs/" + `prefabName`; null when there is no such template.
    template <class T>
    static T* CreateFromResources(NodeOf root, const std::string& prefabName = ClassName(typeid(T))) {
        const Template* found = Template::Find("Prefabs/" + prefabName);
        return found ? AddChild(root, *found, true).Get<T>() : nullptr;
    }

    explicit CreatePrefab(const Template& prefab) : prefab(prefab) {}

private:
    void Start() override;

    const Template& prefab;
};

}  // namespace luminar
