#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/OrderedMap.h"

namespace luminar {

/// A property's value or a remote call's argument. It arrives with the type it was sent with.
using RealtimeValue = std::variant<bool, std::int32_t, std::string>;
using RemoteArguments = std::vector<RealtimeValue>;

/// The custom properties of a room or of a member.
using PropertyTable = OrderedMap<std::string, RealtimeValue>;

/// The value under `key`; null when it is missing or of another type, as a peer may have made it.
template <class Value>
const Value* FindProperty(const PropertyTable& table, std::string_view key) {
    return std::get_if<Value>(table.Find(key));
}

template <class Value>
Value PropertyOr(const PropertyTable& table, std::string_view key, Value fallback = {}) {
    const Value* value = FindProperty<Value>(table, key);
    return value ? *value : fallback;
}

/// Sets every entry of `changes` in `table`, and returns those that made a difference.
PropertyTable MergeProperties(PropertyTable& table, const PropertyTable& changes);

/// The member properties in which the service itself writes the member's user id, and the name that the game server
/// has for him: his own, or for a user whose own name was rejected, the name that others are shown instead.
inline constexpr char USER_ID_PROPERTY[] = "0";
inline constexpr char USER_NAME_PROPERTY[] = "1";

/// The room properties of its owner: his user id, his name, the decision on it and his device's name. The id must be
/// a member's, and the service writes the others itself from what the game server has for that member.
inline constexpr char OWNER_ID_PROPERTY[] = "0";
inline constexpr char OWNER_NAME_PROPERTY[] = "1";
inline constexpr char OWNER_NAME_STATE_PROPERTY[] = "2";
inline constexpr char OWNER_DEVICE_PROPERTY[] = "3";
/// The room property that closes a room to all but the users it lists.
inline constexpr char PERMITTED_USERS_PROPERTY[] = "5";
/// The room property that hides a room from all but those who search for it by this text. A room keeps it, or its
/// lack of it, for all its life.
inline constexpr char PASSWORD_PROPERTY[] = "6";

/// The value of `PERMITTED_USERS_PROPERTY`: Base64 of a count and that many strings.
std::string EncodePermittedUsers(const std::vector<std::string>& userIds);
/// A damaged list permits nobody.
std::vector<std::string> DecodePermittedUsers(std::string_view text);

}  // namespace luminar
