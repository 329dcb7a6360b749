#pragma once

#include <iterator>

namespace luminar {

/// Calls `action` on each of `parts`. A part is a view, a `Ref` or a pointer to one (passed over when it is empty), or
/// a list or map of those.
template <class Function, class... Parts>
void ForEachPart(const Function& action, Parts&&... parts) {
    const auto visit = [&](auto&& part) {
        if constexpr (requires { std::begin(part); }) {
            for (auto&& element : part) ForEachPart(action, element);
        } else if constexpr (requires { part.second; }) {
            ForEachPart(action, part.second);
        } else if constexpr (requires { *part; }) {
            if (part) action(*part);
        } else {
            action(part);
        }
    };
    (visit(parts), ...);
}

/// Gives the parts consecutive depths from `depth`, the hindmost first, and returns the next free one.
template <class... Parts>
int ChainDepth(int depth, Parts&&... parts) {
    ForEachPart([&](auto& part) { depth = part.SetDepth(depth); }, parts...);
    return depth;
}

template <class... Parts>
void FadeAll(float alpha, float time, Parts&&... parts) {
    ForEachPart([&](auto& part) { part.Fade(alpha, time); }, parts...);
}

template <class... Parts>
void SetAlphaAll(float alpha, Parts&&... parts) {
    ForEachPart([&](auto& part) { part.SetAlpha(alpha); }, parts...);
}

template <class... Parts>
void SetActiveAll(bool active, Parts&&... parts) {
    ForEachPart([&](auto& part) { part.node().SetActive(active); }, parts...);
}

template <class... Parts>
void SetClickActionEnableOf(bool enabled, Parts&&... parts) {
    ForEachPart([&](auto& part) { part.SetClickActionEnable(enabled); }, parts...);
}

}  // namespace luminar
