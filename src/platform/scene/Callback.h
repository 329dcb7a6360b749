#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/scene/Routine.h"

namespace luminar {

/// A function to call back. Calling an empty one does nothing, and a call keeps its own copy, so the function may
/// replace the callback or destroy its holder. One that can outlive what it refers to is made with `Bind`.
template <class... Arguments>
class Callback final {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Arguments...>)
    Callback(Function target) : function(std::make_shared<std::function<void(Arguments...)>>(std::move(target))) {
        static_assert(!std::is_same_v<std::invoke_result_t<Function&, Arguments...>, Routine>,
                      "nothing would run this routine: use Bind, or Run it");
    }

    explicit operator bool() const { return function != nullptr; }

    void operator()(Arguments... arguments) const {
        if (const auto kept = function) (*kept)(std::forward<Arguments>(arguments)...);
    }

    /// Empties the callback and then calls it, so that the function may set a new one.
    void CallOnce(Arguments... arguments) { std::exchange(*this, {})(std::forward<Arguments>(arguments)...); }

    /// Appends a function, to be called after the present ones.
    Callback& operator+=(Callback next) {
        if (!function) return *this = std::move(next);
        return *this = [first = *this, next](Arguments... arguments) {
            first(arguments...);
            next(arguments...);
        };
    }

private:
    std::shared_ptr<std::function<void(Arguments...)>> function;
};

using Action = Callback<>;

/// Binds a method, or a lambda that uses `owner`, weakly: once `owner` has been destroyed a call does nothing.
/// `bound` are the first arguments. A method that is a routine is started with `owner->Run`.
///
///     button->SetClickAction(Bind(this, &Lobby::OnClickBack));
///     tween.OnFinish += Bind(this, [this] { node().SetActive(false); });
template <class Owner, class Function, class... Bound>
auto Bind(Owner* owner, Function function, Bound... bound) {
    return [ref = Ref<Owner>(owner), function, bound...]<class... Given>(Given&&... given) -> void {
        if (!ref) return;
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            function(bound..., std::forward<Given>(given)...);
        } else if constexpr (std::is_same_v<std::invoke_result_t<Function, Owner&, const Bound&..., Given...>,
                                            Routine>) {
            ref->Run(((*ref).*function)(bound..., std::forward<Given>(given)...));
        } else {
            ((*ref).*function)(bound..., std::forward<Given>(given)...);
        }
    };
}

}  // namespace luminar
