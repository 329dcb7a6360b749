#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Assembly.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace luminar {

class Template;

/// A place in the scene's tree: a name, a placement under its parent, children and components.
///
/// The scene owns its nodes. Others keep a `Ref`, and a plain reference only within one frame: `Destroy` merely marks
/// a node, and it goes, with all below it, at the end of the frame.
class Node final : public Object {
public:
    enum class Keep { LOCAL_PLACEMENT, WORLD_PLACEMENT };

    /// A new active node without a parent.
    static Node& CreateRoot(std::string_view name);
    /// A new child at this node's origin, on this node's layer.
    Node& CreateChild(std::string_view name, bool active = true);
    /// A new child that carries a new `T`; what every view's `CreateObject` does.
    template <class T>
    T& CreateChildWith(std::string_view name, bool active = true) {
        return CreateChild(name, active).Add<T>();
    }
    /// Another instance of the template this node was made from, with this node's placement, layer and activity.
    Node& Clone(Node* parent) const;

    void Destroy();
    /// Whether this node or one above it is waiting for its destruction.
    bool IsDoomed() const;
    /// For a root: it stays when the scene changes.
    void KeepAcrossScenes() { persistent = true; }

    std::string name;
    std::string tag;

    Layer layer() const { return ownLayer; }
    void SetLayer(Layer layer) { ownLayer = layer; }
    void SetLayerOfTree(Layer layer);

    /// The node's own switch. Deactivating ends the routines hosted here and below, and pauses everything else.
    bool active() const { return ownActive; }
    void SetActive(bool active);
    /// Active, and so is every node above.
    bool activeInTree() const { return treeActive; }

    Node* parent() const { return parentNode; }
    /// In the order of their arrival. Copy the list to re-parent or create children while walking it.
    const std::vector<Node*>& children() const { return childNodes; }
    /// Null makes it a root.
    void SetParent(Node* parent, Keep keep = Keep::LOCAL_PLACEMENT);
    /// A child by name, or a descendant by a path such as "Rig/Camera"; null when there is none.
    Node* FindChild(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    /// The placement under the parent. Angles read back as they were written, brought within 0 to 360.
    Vec3 position() const { return localPosition; }
    Vec3 eulerAngles() const { return localAngles; }
    Vec3 scale() const { return localScale; }
    void SetPosition(Vec3 position);
    void SetEulerAngles(Vec3 angles);
    void SetScale(Vec3 scale);
    void SetScale(float uniform) { SetScale(Vec3(uniform)); }

    const Matrix& WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 position);
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Arguments>(arguments)...))));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : ownComponents) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Looks here, then upwards.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parentNode ? found : parentNode->GetAbove<T>();
    }
    /// Looks here, then downwards, depth first, into inactive nodes too.
    template <class T>
    T* GetBelow() const {
        T* found = Get<T>();
        for (auto child = childNodes.begin(); !found && child != childNodes.end(); ++child) {
            found = (*child)->GetBelow<T>();
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

private:
    friend class Template;
    friend class World;

    explicit Node(std::string_view name) : name(name) {}

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SetPlacement(const Matrix& local);
    void InvalidateWorldMatrix();

    Node* parentNode = nullptr;
    std::vector<Node*> childNodes;
    std::vector<std::unique_ptr<Component>> ownComponents;
    const Template* origin = nullptr;
    Layer ownLayer = Layer::DEFAULT;

    Vec3 localPosition{0, 0, 0};
    Vec3 localAngles{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    mutable Matrix worldMatrix{1};
    mutable bool worldMatrixStale = true;

    bool ownActive = true;
    bool treeActive = true;
    bool persistent = false;
    bool doomed = false;
};

inline bool Component::IsLive() const {
    return switchedOn && carrier->activeInTree();
}

}  // namespace luminar
