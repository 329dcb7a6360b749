#pragma once

#include <vector>

#include "platform/Singleton.h"

namespace luminar {

/// All the components of one kind, in the order of their creation, for the systems that draw or touch them. A component
/// enrols when it wakes and drops out by itself when it is destroyed.
template <class T>
class Roster final {
public:
    static void Enrol(T& component) {
        auto& members = Lazy<Roster>().members;
        if (members.size() == members.capacity()) Prune(members);
        members.emplace_back(component);
    }

    /// Those that are live. The pointers hold until the end of the frame.
    static std::vector<T*> Live() {
        auto& members = Lazy<Roster>().members;
        Prune(members);
        std::vector<T*> live;
        for (const Ref<T>& member : members) {
            if (member->IsLive()) live.push_back(member.get());
        }
        return live;
    }

    /// Those on an active node, switched on or not.
    static std::vector<T*> Shown() {
        auto& members = Lazy<Roster>().members;
        Prune(members);
        std::vector<T*> shown;
        for (const Ref<T>& member : members) {
            if (member->node().activeInTree()) shown.push_back(member.get());
        }
        return shown;
    }

private:
    static void Prune(std::vector<Ref<T>>& members) {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> members;
};

}  // namespace luminar
