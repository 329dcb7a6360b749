#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "ui/view/NodeOf.h"
#include "ui/view/Parts.h"

namespace luminar {

class HitBox;

/// How long dialogs, dimmers and arrows take to come and go.
inline constexpr float FADE_TIME = 0.3f;

/// Scales that turn a picture left for right, and upside down.
inline constexpr Vec3 MIRRORED{-1, 1, 1};
inline constexpr Vec3 UPSIDE_DOWN{1, -1, 1};

/// Something on the screen that has a node of its own and builds its parts below it. Derive through `View`.
class ViewBase : public Component {
public:
    /// Gives the parts consecutive depths from `depth`, the hindmost first, and returns the next free one.
    virtual int SetDepth(int depth) { return depth; }
    /// Only meshes care: widgets are drawn by their panel, whatever their layer.
    virtual void SetLayer(Layer layer) { node().SetLayer(layer); }

    bool active() const { return node().active(); }
    void SetActive(bool active) { node().SetActive(active); }
    Vec3 position() const { return node().position(); }
    void SetPosition(Vec3 position) { node().SetPosition(position); }
    void SetX(float x) { SetPosition({x, position().y, position().z}); }
    void SetY(float y) { SetPosition({position().x, y, position().z}); }
    void SetScale(Vec3 scale) { node().SetScale(scale); }
    void SetScale(float scale) { node().SetScale(scale); }

    /// Gives this view's node a touch area, or sizes the one it has, and makes a click on it call `onClick`.
    HitBox& MakeTouchable(Vec2 size, Action onClick = {});
};

/// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);

/// Gives the view `T` its factories. `Base` is what it builds on: a dialog, a button, a list, a row.
///
///     class InfoViewer final : public View<InfoViewer> { … };
///     class HelpDialog final : public View<HelpDialog, CommonNGUIDialog> { … };
///     viewerInfo = InfoViewer::Create(panelCenter).At({0, 250, 0});
template <class T, class Base = ViewBase>
class View : public Base {
public:
    /// A child of `parent` named after the class. `Init` must follow.
    static T& CreateObject(NodeOf parent, bool active = true) {
        return parent->CreateChildWith<T>(ClassName(typeid(T)), active);
    }

    /// `CreateObject`, then `Init` with these arguments.
    template <class... Arguments>
    static T& Create(NodeOf parent, Arguments&&... arguments) {
        T& view = T::CreateObject(parent, true);
        view.Init(std::forward<Arguments>(arguments)...);
        return view;
    }

    /// As `Create`, but inactive.
    template <class... Arguments>
    static T& CreateHidden(NodeOf parent, Arguments&&... arguments) {
        T& view = T::CreateObject(parent, false);
        view.Init(std::forward<Arguments>(arguments)...);
        return view;
    }

    T& At(Vec3 position) {
        this->SetPosition(position);
        return self();
    }
    T& Scaled(float scale) {
        this->SetScale(scale);
        return self();
    }
    T& AtDepth(int depth) {
        self().SetDepth(depth);
        return self();
    }

private:
    T& self() { return static_cast<T&>(*this); }
};

}  // namespace luminar
