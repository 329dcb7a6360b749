#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "client/FormKeys.h"
#include "platform/net/HttpRequest.h"

namespace luminar {

/// The fields of a request to the game server, in the order in which they were first set.
///
///     RequestForm form{{CSK_LEVEL, level}, {CSK_HISTORY, record}};
class RequestForm final {
public:
    /// A text, a file, or a number, flag or enumerator, which travels as its decimal digits.
    struct Value {
        Value(std::string text) : content(std::move(text)) {}
        Value(std::string_view text) : content(text) {}
        Value(const char* text) : content(text) {}
        Value(const Bytes& file) : content(AsText(file)), isFile(true) {}
        template <class Number>
            requires std::integral<Number> || std::is_enum_v<Number>
        Value(Number number) : content(std::to_string(static_cast<long long>(number))) {}

        std::string content;
        bool isFile = false;
    };

    struct Field {
        std::string_view key;
        Value value;
    };

    RequestForm() = default;
    RequestForm(std::initializer_list<Field> initial);

    /// A field that is replaced keeps its place.
    void Set(std::string_view key, Value value);
    void Set(const RequestForm& other);
    void Clear() { entries.clear(); }

    /// Null when there is no such field.
    const std::string* Find(std::string_view key) const;
    const std::vector<FormField>& fields() const { return entries; }
    /// A line to a field, for the log. The account's secrets are masked.
    std::string Describe() const;

private:
    void Put(FormField field);

    std::vector<FormField> entries;
};

}  // namespace luminar
