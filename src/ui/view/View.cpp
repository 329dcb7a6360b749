/*
 * Sets up touch areas for views and derives the plain class names that nodes and prefab lookups
 * use.
 */
#include "ui/view/View.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "platform/input/HitBox.h"
#include "platform/widgets/TouchListener.h"

namespace luminar {

HitBox& ViewBase::MakeTouchable(Vec2 size, Action onClick) {
    HitBox& hitBox = node().GetOrAdd<HitBox>();
    hitBox.size = Vec3(size, 0);
    // Without an action, a click handler set earlier stays.
    if (onClick) TouchListener::Of(node()).onClick = std::move(onClick);
    return hitBox;
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // With no colon, `rfind` gives npos, and adding 1 wraps to 0, keeping the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace luminar
