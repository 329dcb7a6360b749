#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Callback.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace luminar {

class Node;

/// A behaviour or a look, carried by a `Node`, which owns it. Make one with `Node::Add`; `node()` is not there yet
/// while its constructor runs. It is destroyed with its node, at the end of the frame.
///
/// An exception that leaves one of the hooks is logged, and the game goes on.
class Component : public Object {
public:
    Node& node() const { return *carrier; }

    /// A component that is switched off is not stepped, drawn or touched. Its routines go on.
    bool enabled() const { return switchedOn; }
    void SetEnabled(bool enabled) { switchedOn = enabled; }
    /// Switched on, on a node that is active in the tree.
    bool IsLive() const;

    /// Rises with every component made: the last word in any order of drawing or touching.
    std::uint64_t serial() const { return serialNumber; }

    /// Starts a routine with this component as its host. On an inactive host it ends at its first wait, unless it has
    /// activated the host by then.
    RoutineHandle Run(Routine routine);
    RoutineHandle Run(std::string_view name, Routine routine);
    /// Calls `action` after some game time, as a routine of this host.
    RoutineHandle RunAfter(double seconds, Action action);
    /// Stops this host's routines that were started under `name`.
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Takes only this component off its node, at the end of the frame.
    void Remove();

protected:
    /// Both are called at once when the component is added, whether its node is active or not. While a scene or a
    /// template is being assembled they wait until it is whole: then every component wakes, then every one starts.
    virtual void OnWake() {}
    virtual void Start() {}

    /// Once a frame while the component is live, in the order of creation; `LateStep` comes after the routines.
    virtual void Step() {}
    virtual void LateStep() {}

    /// The node became active in the tree (also just before `Start`, if it is so then), or ceased to be (also just
    /// before `OnDestroy`).
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    /// The game went into the background or came back.
    virtual void OnPause(bool /*paused*/) {}

    /// The last call, while all that goes with this component still stands. Also made at the end of the run.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    Node* carrier = nullptr;
    std::uint64_t serialNumber = 0;
    bool switchedOn = true;
    bool awake = false;
    bool farewelled = false;
};

}  // namespace luminar
