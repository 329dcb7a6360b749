/*
 * Holds back the waking and starting of components while a group is being built. The world points
 * to the innermost open assembly and each one remembers the one outside it, so they must close in
 * the reverse order of opening.
 */
#include "platform/scene/Assembly.h"

#include "platform/Singleton.h"
#include "platform/scene/World.h"

namespace luminar {

// The world is itself a singleton, so an interruption can begin before there is one.
Assembly::Interruption::Interruption() {
    World* world = Singletons::Peek<World>();
    interrupted = world ? std::exchange(world->assembly, nullptr) : nullptr;
}

Assembly::Interruption::~Interruption() {
    if (interrupted) World::instance().assembly = interrupted;
}

Assembly::Assembly() : outer(std::exchange(World::instance().assembly, this)) {}

Assembly::~Assembly() {
    World::instance().assembly = outer;
}

void Assembly::Finish(const Component* last) {
    World& world = World::instance();
    // Closed before any hook runs, so that components added by the hooks are not held back by this
    // assembly.
    world.assembly = nullptr;
    for (const auto& component : added) world.Wake(component);
    for (const auto& component : added) {
        if (component != last) world.Start(component);
    }
    for (const auto& component : added) {
        if (component == last) world.Start(component);
    }
    added.clear();
}

}  // namespace luminar
