#include "core/MyJsonObject.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Result.h"
#include "base/Text.h"

namespace luminar {

namespace {

using Type = MyJsonObject::Type;

void WarnImproper(std::string_view text) {
    constexpr int SHOWN_LENGTH = 16;  // further on, an answer holds secrets
    Log::Warning("improper JSON formatting:{}", CutText(text, SHOWN_LENGTH));
}

/// Reads one value. A word it does not know is a null; a broken structure throws.
class Parser final {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    MyJsonObject ReadValue(int depth) {
        if (depth > MyJsonObject::MAX_DEPTH) throw FormatError("nested too deeply");
        if (Take('[')) return ReadContainer(Type::ARRAY, ']', depth);
        if (Take('{')) return ReadContainer(Type::OBJECT, '}', depth);
        if (!rest.starts_with('"')) return ReadWord();
        MyJsonObject value(Type::STRING);
        value.str = ReadString();
        return value;
    }

private:
    bool Take(char wanted) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char wanted) {
        if (!Take(wanted)) throw FormatError("a delimiter is missing");
    }

    std::string_view Cut(std::size_t length) {
        const std::string_view piece = rest.substr(0, length);
        rest.remove_prefix(piece.size());
        return piece;
    }

    MyJsonObject ReadContainer(Type type, char closer, int depth) {
        MyJsonObject container(type);
        if (Take(closer)) return container;
        do {
            if (type == Type::OBJECT) {
                container.keys.emplace_back(ReadString());
                Expect(':');
            }
            container.list.push_back(ReadValue(depth + 1));
        } while (Take(','));
        Expect(closer);
        return container;
    }

    std::string_view ReadString() {
        Expect('"');
        std::size_t length = 0;
        while (length < rest.size() && rest[length] != '"') length += rest[length] == '\\' ? 2 : 1;
        const std::string_view text = Cut(length);
        Expect('"');
        return text;
    }

    MyJsonObject ReadWord() {
        const std::string_view word = Trim(Cut(rest.find_first_of(",]}")));
        if (const auto number = ParseDouble(word); number && std::isfinite(*number)) {
            MyJsonObject value(Type::NUMBER);
            value.n = *number;
            return value;
        }
        const std::string lower = ToLower(word);
        if (lower == "true" || lower == "false") return MyJsonObject(lower == "true");
        if (!word.empty() && word != "null") WarnImproper(word);
        return {};
    }

    std::string_view rest;
};

std::string Escape(std::string_view text) {
    std::string wire;
    for (const char c : text) {
        if (c == '"' || c == '\\') wire += '\\';
        if (c >= 0 && c < ' ') {
            wire += fmt::format("\\u{:04x}", int{c});
        } else {
            wire += c;
        }
    }
    return wire;
}

/// An empty array, which prints as nothing, counts as 0.
template <class Number>
Number ReadNumber(const MyJsonObject& member, std::string_view name, std::optional<Number> (*parse)(std::string_view)) {
    if (member.type == Type::ARRAY && member.list.empty()) return 0;
    const std::optional<Number> number = parse(member.AsText());
    if (!number) throw FormatError(fmt::format("the member {} is not such a number", name));
    return *number;
}

}  // namespace

MyJsonObject::MyJsonObject(std::string_view text) {
    try {
        *this = Parser(text).ReadValue(0);
    } catch (const FormatError&) {
        WarnImproper(text);
    }
}

void MyJsonObject::Add(MyJsonObject value) {
    type = Type::ARRAY;
    keys.clear();
    list.push_back(std::move(value));
}

void MyJsonObject::AddField(std::string_view name, MyJsonObject value) {
    type = Type::OBJECT;
    keys.resize(list.size());  // what was an array has no names yet
    keys.emplace_back(name);
    list.push_back(std::move(value));
}

void MyJsonObject::AddField(std::string_view name, std::string_view text) {
    MyJsonObject value(Type::STRING);
    value.str = Escape(text);
    AddField(name, std::move(value));
}

void MyJsonObject::SetField(std::string_view name, MyJsonObject value) {
    if (const int index = IndexOf(name); index >= 0) {
        keys.erase(keys.begin() + index);
        list.erase(list.begin() + index);
    }
    AddField(name, std::move(value));
}

void MyJsonObject::Merge(const MyJsonObject& other) {
    if (other.type != Type::OBJECT || &other == this) return;
    for (int i = 0; i < other.GetSize(); ++i) {
        const MyJsonObject& value = other.list[i];
        const int index = IndexOf(other.keys[i]);
        if (index >= 0 && (value.type == Type::OBJECT || value.type == Type::ARRAY)) {
            list[index].Merge(value);
        } else {
            SetField(other.keys[i], value);
        }
    }
}

int MyJsonObject::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(keys, name);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

const MyJsonObject* MyJsonObject::GetField(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &list[index];
}

std::span<const MyJsonObject> MyJsonObject::GetFieldList(std::string_view name) const {
    const MyJsonObject* member = GetField(name);
    if (!member) return {};
    return member->list;
}

int MyJsonObject::GetFieldInt(std::string_view name, int fallback) const {
    const MyJsonObject* member = GetField(name);
    return member ? ReadNumber(*member, name, ParseInt) : fallback;
}

std::int64_t MyJsonObject::GetFieldLong(std::string_view name, std::int64_t fallback) const {
    const MyJsonObject* member = GetField(name);
    return member ? ReadNumber(*member, name, ParseInt64) : fallback;
}

float MyJsonObject::GetFieldFloat(std::string_view name, float fallback) const {
    const MyJsonObject* member = GetField(name);
    return member ? static_cast<float>(ReadNumber(*member, name, ParseDouble)) : fallback;
}

bool MyJsonObject::GetFieldBool(std::string_view name, bool fallback) const {
    const MyJsonObject* member = GetField(name);
    if (!member || member->print().empty()) return fallback;
    const std::string word = ToLower(Trim(member->AsText()));
    if (word != "true" && word != "false") throw FormatError(fmt::format("the member {} is no boolean", name));
    return word == "true";
}

std::string MyJsonObject::GetFieldString(std::string_view name, std::string_view fallback) const {
    const MyJsonObject* member = GetField(name);
    return member ? member->AsText() : std::string(fallback);
}

std::string MyJsonObject::GetFieldUrl(std::string_view name, std::string_view fallback) const {
    const MyJsonObject* member = GetField(name);
    return member ? member->AsUrl() : std::string(fallback);
}

std::optional<DateTime> MyJsonObject::GetFieldDate(std::string_view name) const {
    return DateTime::Parse(GetFieldUrl(name));
}

std::string MyJsonObject::AsUrl() const {
    return ReplaceAll(AsText(), "\\/", "/");
}

std::string MyJsonObject::print(int depth) const {
    if (depth > MAX_DEPTH) {
        Log::Warning("reached max depth!");
        return "";
    }
    switch (type) {
    case Type::NULL_VALUE: return "null";
    case Type::BOOL: return b ? "true" : "false";
    case Type::STRING: return '"' + str + '"';
    case Type::NUMBER: return fmt::format("{:.15G}", n);
    case Type::OBJECT:
    case Type::ARRAY: break;
    }

    const bool isObject = type == Type::OBJECT;
    if (list.empty()) return isObject ? "null" : "";
    std::string text = isObject ? "{" : "[";
    for (int i = 0; i < GetSize(); ++i) {
        if (isObject) text += '"' + keys[i] + "\":";
        text += list[i].print(depth + 1) + ',';
    }
    text.back() = isObject ? '}' : ']';
    return text;
}

std::optional<OrderedMap<std::string, std::string>> MyJsonObject::ToDictionary() const {
    if (type != Type::OBJECT) {
        Log::Warning("Tried to turn non-Object MyJsonObject into a dictionary");
        return std::nullopt;
    }
    OrderedMap<std::string, std::string> texts;
    for (int i = 0; i < GetSize(); ++i) {
        const MyJsonObject& value = list[i];
        if (value.type != Type::BOOL && value.type != Type::NUMBER && value.type != Type::STRING) {
            Log::Warning("Omitting object: {} in dictionary conversion", keys[i]);
        } else if (!texts.Add(keys[i], value.type != Type::BOOL ? value.AsText() : value.b ? "True" : "False")) {
            throw FormatError(fmt::format("the member {} is repeated", keys[i]));
        }
    }
    return texts;
}

}  // namespace luminar
