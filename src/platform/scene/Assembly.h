#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace luminar {

class Component;

/// While an assembly is open, added components neither wake nor start, so that they can be wired to one another
/// first. Scenes and templates are built inside one.
class Assembly final {
public:
    /// Lets components start at once again while it lives, for things made on the side.
    class Interruption final {
    public:
        Interruption();
        Interruption(const Interruption&) = delete;
        ~Interruption();

    private:
        Assembly* interrupted;
    };

    Assembly();
    Assembly(const Assembly&) = delete;
    ~Assembly();

    /// Wakes all that were added, in that order, then starts them, `last` after all the others.
    void Finish(const Component* last = nullptr);

private:
    friend class World;

    Assembly* outer;
    std::vector<Ref<Component>> added;
};

}  // namespace luminar
