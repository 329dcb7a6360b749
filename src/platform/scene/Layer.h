#pragma once

#include <string_view>

namespace luminar {

/// Says which cameras see a node's meshes. It means nothing to widgets. The name must be a constant.
struct Layer {
    constexpr Layer(const char* name) : name(name) {}
    constexpr Layer(std::string_view name) : name(name) {}
    constexpr bool operator==(const Layer&) const = default;

    static const Layer DEFAULT, UI;

    std::string_view name;
};

inline constexpr Layer Layer::DEFAULT = "Default";
inline constexpr Layer Layer::UI = "UI";

}  // namespace luminar
