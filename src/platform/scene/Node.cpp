/*
 * Maintains the scene's tree: links, activity and placement. Two facts that depend on the nodes
 * above are cached in each node. Activity in the tree is pushed down the branch at once, while a
 * world matrix is merely marked stale and worked out when next asked for. Code that changes a
 * parent, a switch or a placement has to go through the matching refresh, or the nodes below keep
 * old values.
 */
#include "platform/scene/Node.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "platform/scene/Scheduler.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace luminar {

Node& Node::CreateRoot(std::string_view name) {
    World& world = World::instance();
    return *world.ChildrenOf(nullptr).emplace_back(&world.CreateNode(name));
}

Node& Node::CreateChild(std::string_view childName, bool active) {
    Node& child = World::instance().CreateNode(childName);
    child.parentNode = this;
    child.ownLayer = ownLayer;
    child.ownActive = active;
    // Written directly, without `RefreshActivity`, as a new node has no components that would need
    // to hear of it.
    child.treeActive = active && treeActive;
    childNodes.push_back(&child);
    return child;
}

Node& Node::Clone(Node* parent) const {
    if (!origin) throw std::logic_error("\"" + name + "\" was not made from a template and cannot be cloned");
    // What lies below comes from the template, so later changes to this node's children are not
    // carried over. The lines that follow copy this node's own settings.
    Node& clone = origin->Instantiate(parent, ownActive);
    clone.name = name;
    clone.tag = tag;
    clone.SetLayer(ownLayer);
    clone.SetPosition(localPosition);
    clone.SetEulerAngles(localAngles);
    clone.SetScale(localScale);
    return clone;
}

void Node::Destroy() {
    World::instance().Doom(*this);
}

bool Node::IsDoomed() const {
    return doomed || (parentNode && parentNode->IsDoomed());
}

void Node::SetLayerOfTree(Layer layer) {
    ownLayer = layer;
    for (Node* child : childNodes) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
    ownActive = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The parent's `treeActive` already accounts for everything above it, so looking one step up
    // is enough.
    const bool active = ownActive && (!parentNode || parentNode->treeActive);
    if (active == treeActive) return;

    // The whole branch changes before any component hears of it.
    std::vector<Node*> branch{this};
    std::vector<Component*> affected;
    for (std::size_t i = 0; i < branch.size(); ++i) {
        Node& node = *branch[i];
        node.treeActive = active;
        for (const auto& component : node.ownComponents) affected.push_back(component.get());
        for (Node* child : node.childNodes) {
            // A child that is switched off was inactive before and stays so, and its whole branch
            // with it.
            if (child->ownActive) branch.push_back(child);
        }
    }
    if (!active) {
        // Routines end before any component hears of the change, so none that was hosted here
        // resumes after `OnDeactivate`.
        Scheduler::instance().Stop([&](const Task& task) { return task.host && task.host->node().IsWithin(*this); });
    }
    for (Component* component : affected) {
        // A hook may switch the node back while this loop runs. The nested call has then announced
        // the newer state, and the remaining components must not be told the outdated one.
        if (component->node().treeActive == active) World::instance().AnnounceActivity(*component, active);
    }
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == parentNode) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be put below itself");

    // This has to come before the links change, because `WorldMatrix` climbs through `parentNode`.
    if (keep == Keep::WORLD_PLACEMENT) {
        const Matrix local = parent ? glm::inverse(parent->WorldMatrix()) * WorldMatrix() : WorldMatrix();
        // A scale of zero on the way leaves nothing to work from.
        if (std::isfinite(local[3].x)) SetPlacement(local);
    }
    World& world = World::instance();
    // For null, `ChildrenOf` gives the list of roots, so becoming a root or ceasing to be one
    // needs no case of its own. The node goes last among its new siblings.
    std::erase(world.ChildrenOf(parentNode), this);
    world.ChildrenOf(parent).push_back(this);
    parentNode = parent;
    // With `LOCAL_PLACEMENT` no setter has run, yet the new parent moves the node in the world.
    InvalidateWorldMatrix();
    RefreshActivity();
}

void Node::SetPlacement(const Matrix& local) {
    SetPosition(local[3]);
    const Vec3 lengths(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2])));
    // An axis without length has no direction to recover, so the node takes the position and keeps
    // its old angles and scale.
    if (lengths.x * lengths.y * lengths.z == 0) return;

    // The matrix cannot tell which axes were mirrored, so the node keeps its own.
    Vec3 scale = lengths * glm::mix(Vec3(1), Vec3(-1), glm::lessThan(localScale, Vec3(0)));
    // A negative determinant means an odd number of mirrored axes. If the kept signs disagree,
    // flipping x settles it: lengths (1, 2, 3) with determinant -6 and no mirrored axis give the
    // scale (-1, 2, 3). Dividing by that leaves a pure rotation for the angles.
    if (glm::determinant(local) * scale.x * scale.y * scale.z < 0) scale.x = -scale.x;
    SetScale(scale);
    SetEulerAngles(EulerAnglesOf({local[0] / scale.x, local[1] / scale.y, local[2] / scale.z, Vec4(0, 0, 0, 1)}));
}

Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : childNodes) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a dead end does not stop the search: for "Rig/Camera", a
        // first "Rig" without a "Camera" is passed over for the next one.
        if (Node* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->IsWithin(ancestor));
}

void Node::SetPosition(Vec3 position) {
    localPosition = position;
    InvalidateWorldMatrix();
}

void Node::SetEulerAngles(Vec3 angles) {
    // `glm::mod` rounds downwards, so -90 becomes 270, and 360 becomes 0.
    localAngles = glm::mod(angles, 360.f);
    InvalidateWorldMatrix();
}

void Node::SetScale(Vec3 scale) {
    localScale = scale;
    InvalidateWorldMatrix();
}

void Node::InvalidateWorldMatrix() {
    // Below a stale node, all are stale already.
    if (std::exchange(worldMatrixStale, true)) return;
    for (Node* child : childNodes) child->InvalidateWorldMatrix();
}

const Matrix& Node::WorldMatrix() const {
    // The parent is brought up to date in the same call, so a fresh node has no stale one above
    // it. `InvalidateWorldMatrix` relies on this when it stops at a node that is stale already.
    if (std::exchange(worldMatrixStale, false)) {
        Matrix local = RotationMatrix(localAngles);
        // Scaling the columns of the rotation applies the scale first, along the node's own axes,
        // then the turn, and the position last.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        worldMatrix = parentNode ? parentNode->WorldMatrix() * local : local;
    }
    return worldMatrix;
}

void Node::SetWorldPosition(Vec3 position) {
    SetPosition(parentNode ? parentNode->ToLocal(position) : position);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Widgets are often scaled by (x, y, 0), which flattens nothing but would leave no inverse.
    Matrix matrix = WorldMatrix();
    if (Vec3(matrix[2]) == Vec3(0)) matrix[2].z = 1;
    return TransformPoint(glm::inverse(matrix), worldPoint);
}

Component& Node::Attach(std::unique_ptr<Component> made) {
    Component& component = *ownComponents.emplace_back(std::move(made));
    // Set before `Admit`, which may wake the component at once, and its hooks may call `node()`.
    component.carrier = this;
    World::instance().Admit(component);
    return component;
}

}  // namespace luminar
