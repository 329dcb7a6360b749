#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/KeyIndex.h"
#include "base/OrderedMap.h"

namespace luminar {

/// A JSON value with its parser, printer and builders. Members keep their order, and a name may repeat: a look-up finds
/// the first. Strings stay as they are on the wire, escapes and all.
class MyJsonObject final {
public:
    enum class Type : std::uint8_t { NULL_VALUE, STRING, NUMBER, OBJECT, ARRAY, BOOL };

    static constexpr int MAX_DEPTH = 1000;

    /// An array's elements or an object's values. The object's names stand beside them, in `GetKeys`.
    std::vector<MyJsonObject> list;
    std::string str;
    double n = 0;
    Type type = Type::NULL_VALUE;
    bool b = false;

    MyJsonObject() = default;
    /// What is not JSON gives null and a warning.
    explicit MyJsonObject(std::string_view text);
    explicit MyJsonObject(const char* text) : MyJsonObject(std::string_view(text)) {}
    explicit MyJsonObject(Type type) : type(type) {}
    explicit MyJsonObject(bool value) : type(Type::BOOL), b(value) {}
    explicit MyJsonObject(float value) : n(value), type(Type::NUMBER) {}
    static MyJsonObject nullJO() { return {}; }
    static MyJsonObject obj() { return MyJsonObject(Type::OBJECT); }
    static MyJsonObject arr() { return MyJsonObject(Type::ARRAY); }

    /// These make the value an array, and append. An int passes through single precision.
    void Add(MyJsonObject value);
    void AddField(bool value) { Add(MyJsonObject(value)); }
    void AddField(float value) { Add(MyJsonObject(value)); }
    void AddField(int value) { AddField(static_cast<float>(value)); }

    /// These make the value an object, and append. Plain text is escaped.
    void AddField(std::string_view name, MyJsonObject value);
    void AddField(std::string_view name, std::string_view text);
    void AddField(std::string_view name, const char* text) { AddField(name, std::string_view(text)); }
    void AddField(std::string_view name, bool value) { AddField(name, MyJsonObject(value)); }
    void AddField(std::string_view name, float value) { AddField(name, MyJsonObject(value)); }
    void AddField(std::string_view name, int value) { AddField(name, static_cast<float>(value)); }
    /// Appends the member in place of the first of its name.
    void SetField(std::string_view name, MyJsonObject value);
    /// Takes over the other object's members, recursively. An array that is here already stays as it is.
    void Merge(const MyJsonObject& other);
    void Clear() { *this = {}; }
    MyJsonObject Copy() const { return *this; }

    /// Null when this is no object or has no such member.
    const MyJsonObject* GetField(std::string_view name) const;
    const MyJsonObject* operator[](std::string_view name) const { return GetField(name); }
    const MyJsonObject& operator[](int index) const { return list.at(index); }
    bool HasField(std::string_view name) const { return GetField(name) != nullptr; }
    int GetSize() const { return static_cast<int>(list.size()); }
    const std::vector<std::string>& GetKeys() const { return keys; }
    /// The elements of a member; none when it is missing.
    std::span<const MyJsonObject> GetFieldList(std::string_view name) const;

    /// The typed reads give `fallback` for a missing member, take numbers in quotes, and throw `FormatError` for a
    /// member of another type.
    int GetFieldInt(std::string_view name, int fallback = 0) const;
    std::int64_t GetFieldLong(std::string_view name, std::int64_t fallback = 0) const;
    float GetFieldFloat(std::string_view name, float fallback = 0) const;
    bool GetFieldBool(std::string_view name, bool fallback = false) const;
    std::string GetFieldString(std::string_view name, std::string_view fallback = "") const;
    /// With its slashes unescaped.
    std::string GetFieldUrl(std::string_view name, std::string_view fallback = "") const;
    /// Nothing when the member is missing or no date.
    std::optional<DateTime> GetFieldDate(std::string_view name) const;
    template <class Enum>
    Enum GetFieldEnum(std::string_view name, Enum fallback = {}) const {
        return static_cast<Enum>(GetFieldInt(name, static_cast<int>(fallback)));
    }

    /// A string's text; any other value as printed.
    std::string AsText() const { return type == Type::STRING ? str : print(); }
    /// `AsText` with its slashes unescaped.
    std::string AsUrl() const;

    /// Compact text. An empty object prints as null, and an empty array as nothing.
    std::string print(int depth = 0) const;
    std::string ToString() const { return print(); }
    /// An object's strings, numbers and booleans as texts. Throws when a name repeats.
    std::optional<OrderedMap<std::string, std::string>> ToDictionary() const;

private:
    friend class MyJsonParser;

    /// -1 when there is no such member.
    int IndexOf(std::string_view name) const;

    std::vector<std::string> keys;
    /// Finds a name in constant time, so that reading a large object takes time in proportion to its size.
    KeyIndex<std::string> keyIndex;
};

}  // namespace luminar
