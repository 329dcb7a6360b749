#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/scene/Node.h"

namespace luminar {

/// A singleton of the platform that has work to do in every frame.
class Service {
public:
    virtual ~Service() = default;
    /// Called before the components' steps, in the order in which the services were first used.
    virtual void BeginFrame() = 0;
};

/// The shelf on which the `Runtime` keeps the singletons. Use it through `Lazy` and `LazyComponent`. A class with a
/// private constructor makes this one its friend.
class Singletons final {
public:
    template <class T>
    static T& Get() {
        if (!slot<T>) {
            const Assembly::Interruption startAtOnce;
            T* made = new T();
            slot<T> = made;
            if constexpr (std::is_base_of_v<Service, T>) AddService(*made);
            AddRelease([] {
                delete slot<T>;
                slot<T> = nullptr;
            });
            if constexpr (requires { made->OnCreated(); }) made->OnCreated();
        }
        return *slot<T>;
    }

    /// Null before the first use and after the end of the run.
    template <class T>
    static T* Peek() {
        return slot<T>;
    }

private:
    friend class Runtime;

    static void AddRelease(void (*release)());
    static void AddService(Service& service);
    static void BeginFrame();
    static void ReleaseAll();

    template <class T>
    static inline T* slot = nullptr;
};

/// The run's one `T`, made on first use: `static UserData& instance() { return Lazy<UserData>(); }`. All state that is
/// class-wide lives in such an object, never in a static variable. If `T` has an `OnCreated()`, it is called once the
/// object is whole and already the instance.
template <class T>
T& Lazy() {
    return Singletons::Get<T>();
}

/// The run's one component `T`, on a node of that name that outlives scenes. It is made on first use, and again after
/// it was destroyed.
template <class T>
T& LazyComponent(std::string_view nodeName) {
    Ref<T>& instance = Lazy<Ref<T>>();
    if (!instance) {
        Assembly assembly;
        Node& node = Node::CreateRoot(nodeName);
        node.KeepAcrossScenes();
        instance = node.Add<T>();
        assembly.Finish();
    }
    return *instance;
}

}  // namespace luminar
