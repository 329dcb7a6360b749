#pragma once

#include <string_view>
#include <utility>

#include "platform/realtime/RealtimeListener.h"

namespace luminar {

/// Hands a call of that name to `receiver`, with its arguments unpacked. A call whose arguments differ from the
/// receiver's parameters, in number or in type, is dropped.
template <class Owner, class... Parameters>
void Dispatch(const RemoteCall& call, std::string_view name, Owner* owner,
              void (Owner::*receiver)(const RemoteCall&, Parameters...)) {
    if (call.name != name || call.arguments.size() != sizeof...(Parameters)) return;
    [&]<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
        if ((std::holds_alternative<Parameters>(call.arguments[INDEX]) && ...)) {
            (owner->*receiver)(call, std::get<Parameters>(call.arguments[INDEX])...);
        }
    }(std::index_sequence_for<Parameters...>{});
}

}  // namespace luminar
