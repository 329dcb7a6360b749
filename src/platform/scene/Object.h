#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace luminar {

/// Anything that others may refer to without owning it. They hold a `Ref`, which knows when the object has gone.
/// Nodes and components are objects; so is any plain class that has routines or hands out callbacks.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

private:
    template <class T>
    friend class Ref;
    friend class World;

    void Expire() { *alive = false; }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A reference that tests false when it is empty or its object has been destroyed, and throws when followed then.
/// It converts from and to a plain reference. `T` may be only declared where a `Ref<T>` is a field.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : pointer(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// Null when the object has gone.
    T* get() const { return alive && *alive ? pointer : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!get()) ThrowEmptyRef(typeid(Ref));
        return *pointer;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* pointer = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace luminar
