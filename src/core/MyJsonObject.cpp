/*
 * Reads JSON text into a tree of values, lets callers query, build and merge it, and prints it
 * again. MyJsonParser works in one recursive pass that eats the text from the front. Strings stay
 * in their wire form from parsing to printing, so only plain text added by name is escaped. In an
 * object, keys runs parallel to list, and each method that changes keys also updates keyIndex, on
 * which the look-ups by name depend. The typed reads work on a member's text, with a short cut for
 * plain whole numbers.
 */
#include "core/MyJsonObject.h"

#include <cmath>
#include <deque>
#include <limits>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Result.h"
#include "base/Text.h"

namespace luminar {

namespace {

using Type = MyJsonObject::Type;

/// An object's names, as its index reads them.
struct Names {
    // Only borrowed, so a Names is made afresh for each call on the index and must not outlive the
    // keys.
    const std::vector<std::string>& keys;
    std::size_t size() const { return keys.size(); }
    const std::string* At(std::size_t i) const { return &keys[i]; }
};

void WarnImproper(std::string_view text) {
    constexpr int SHOWN_LENGTH = 16;  // further on, an answer holds secrets
    Log::Warning("improper JSON formatting:{}", CutText(text, SHOWN_LENGTH));
}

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

/// With at most 15 significant digits, a whole number below 10^15 prints as its digits, which read back as itself.
bool PrintsAsDigits(double number) {
    constexpr double LARGEST = 1e15;
    // Infinity and NaN fail these tests too, so the cast to an integer in PrintNumber is within
    // range. Minus zero is left out because an integer would lose its sign.
    return number == std::trunc(number) && std::abs(number) < LARGEST && !(number == 0 && std::signbit(number));
}

// 1e15 is past the limit and prints as 1E+15, and 1234567890123456 is rounded to
// 1.23456789012346E+15. Longer numbers keep all their digits only when they are sent in quotes.
std::string PrintNumber(double number) {
    return PrintsAsDigits(number) ? fmt::format("{}", static_cast<std::int64_t>(number))
                                  : fmt::format("{:.15G}", number);
}

/// An empty array, which prints as nothing, counts as 0.
template <class Number>
Number ReadNumber(const MyJsonObject& member, std::string_view name, std::optional<Number> (*parse)(std::string_view)) {
    if (member.type == Type::ARRAY && member.list.empty()) return 0;
    // The common case, read without printing: what the printed digits would give.
    const bool fits = member.n >= static_cast<double>(std::numeric_limits<Number>::lowest()) &&
                      member.n <= static_cast<double>(std::numeric_limits<Number>::max());
    // The range test has to precede the cast, which is undefined for a value that does not fit:
    // 3000000000 read as an int goes on to the parser instead.
    if (member.type == Type::NUMBER && PrintsAsDigits(member.n) && fits) return static_cast<Number>(member.n);
    const std::optional<Number> number = parse(member.AsText());
    if (!number) throw FormatError(fmt::format("the member {} is not such a number", name));
    return *number;
}

}  // namespace

/// Reads one value. A word it does not know is a null; a broken structure throws.
class MyJsonParser final {
public:
    // The text is viewed, not copied, and must outlive the parser.
    explicit MyJsonParser(std::string_view text) : rest(text) {}

    MyJsonObject ReadValue(int depth) {
        // Each level of nesting is a level of recursion, so the limit keeps hostile or broken
        // input from exhausting the stack.
        if (depth > MyJsonObject::MAX_DEPTH) throw FormatError("nested too deeply");
        if (Take('[')) return ReadContainer(Type::ARRAY, ']', depth);
        if (Take('{')) return ReadContainer(Type::OBJECT, '}', depth);
        if (!rest.starts_with('"')) return ReadWord();
        MyJsonObject value(Type::STRING);
        value.str = ReadString();
        return value;
    }

private:
    static bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // White space is dropped even when the wanted character does not follow. ReadValue relies on
    // this when it looks for a quote after two failed calls.
    bool Take(char wanted) {
        while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char wanted) {
        if (!Take(wanted)) throw FormatError("a delimiter is missing");
    }

    // The length may reach past the end: ReadWord passes npos when no delimiter follows, and a
    // backslash at the very end makes ReadString count one too many. Hence the prefix removed is
    // that of the piece, not the length asked for.
    std::string_view Cut(std::size_t length) {
        const std::string_view piece = rest.substr(0, length);
        rest.remove_prefix(piece.size());
        return piece;
    }

    // The members gather on lists kept for each depth, so that a container is given its size once.
    MyJsonObject ReadContainer(Type type, char closer, int depth) {
        MyJsonObject container(type);
        if (Take(closer)) return container;
        if (static_cast<int>(gathered.size()) <= depth) gathered.resize(depth + 1);
        Members& members = gathered[depth];  // a deque keeps it in place while deeper levels are added
        do {
            if (type == Type::OBJECT) {
                members.names.emplace_back(ReadString());
                Expect(':');
            }
            MyJsonObject value = ReadValue(depth + 1);
            members.values.push_back(std::move(value));
        } while (Take(','));
        Expect(closer);

        // A long list is handed over whole rather than moved a second time.
        constexpr std::size_t HANDED_OVER = 1024;
        if (members.values.size() >= HANDED_OVER) {
            // Taking the vector gives its storage away, while the branch below leaves the storage
            // here for the next container of this depth.
            container.list = std::exchange(members.values, {});
        } else {
            container.list.assign(std::make_move_iterator(members.values.begin()),
                                  std::make_move_iterator(members.values.end()));
        }
        // Here the names become strings of their own; until now they were views of the source
        // text.
        container.keys.assign(members.names.begin(), members.names.end());
        container.keyIndex.Rebuild(Names{container.keys});
        // The next container at this depth gathers on the same lists and would otherwise begin
        // with these members.
        members.values.clear();
        members.names.clear();
        return container;
    }

    // A backslash is counted together with the character behind it, so an escaped quote does not
    // end the string: from a\"b" it takes the four characters a\"b, escapes included.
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
        // An absent value, as between the commas of [1,,2], is a null without a warning.
        if (!word.empty() && word != "null") WarnImproper(word);
        return {};
    }

    // The members of one container while it is being read; names stays empty for an array.
    struct Members {
        std::vector<std::string_view> names;
        std::vector<MyJsonObject> values;
    };

    std::string_view rest;
    std::deque<Members> gathered;
};

MyJsonObject::MyJsonObject(std::string_view text) {
    // When the parser throws, the assignment has not happened, so the value is still the default
    // null and never a half-read tree.
    try {
        *this = MyJsonParser(text).ReadValue(0);
    } catch (const FormatError&) {
        WarnImproper(text);
    }
}

void MyJsonObject::Add(MyJsonObject value) {
    type = Type::ARRAY;
    // An object that is turned into an array keeps its values and loses their names.
    keys.clear();
    keyIndex.Clear();
    list.push_back(std::move(value));
}

void MyJsonObject::AddField(std::string_view name, MyJsonObject value) {
    type = Type::OBJECT;
    // Must be asked before the resize. Adding "a" to an array of two gives the names "", "" and
    // "a"; the index knows none of the blanks, so it is rebuilt rather than extended.
    const bool named = keys.size() == list.size();
    keys.resize(list.size());  // what was an array has no names yet
    keys.emplace_back(name);
    list.push_back(std::move(value));
    named ? keyIndex.Appended(Names{keys}) : keyIndex.Rebuild(Names{keys});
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
        // Erasing shifts the positions of all later members, which the index still holds as they
        // were.
        keyIndex.Rebuild(Names{keys});
    }
    AddField(name, std::move(value));
}

void MyJsonObject::Merge(const MyJsonObject& other) {
    // Merging with itself would change the list while the loop runs over it.
    if (other.type != Type::OBJECT || &other == this) return;
    for (int i = 0; i < other.GetSize(); ++i) {
        const MyJsonObject& value = other.list[i];
        const int index = IndexOf(other.keys[i]);
        if (index >= 0 && (value.type == Type::OBJECT || value.type == Type::ARRAY)) {
            // Merging {"a":{"y":3},"b":4} into {"a":{"x":1},"b":2} gives
            // {"a":{"x":1,"y":3},"b":4}. For an array the nested call returns at once, which is
            // why one already here is left alone.
            list[index].Merge(value);
        } else {
            SetField(other.keys[i], value);
        }
    }
}

int MyJsonObject::IndexOf(std::string_view name) const {
    const std::optional<std::size_t> found = keyIndex.Find(name, Names{keys});
    return found ? static_cast<int>(*found) : -1;
}

// The pointer leads into list and holds only until members are added, replaced or removed.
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
    // Only an empty array prints as nothing, since a string prints with its quotes. So an empty
    // string, like a null, does not give the fallback but throws.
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
    // Read like a URL because the slashes of a date may arrive escaped.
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
    // Written as it stands, so whoever sets str directly must supply text that is already escaped.
    case Type::STRING: return '"' + str + '"';
    case Type::NUMBER: return PrintNumber(n);
    case Type::OBJECT:
    case Type::ARRAY: break;
    }

    const bool isObject = type == Type::OBJECT;
    // Has to return here: with no member there is no trailing comma, and the closing bracket would
    // overwrite the opening one.
    if (list.empty()) return isObject ? "null" : "";
    std::string text = isObject ? "{" : "[";
    for (int i = 0; i < GetSize(); ++i) {
        if (isObject) text += '"' + keys[i] + "\":";
        text += list[i].print(depth + 1) + ',';
    }
    // Each member leaves a comma behind it, and the last one gives way to the bracket: [1,2,
    // becomes [1,2].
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
        // Nulls, objects and arrays are left out before their names are added, so a repeated name
        // throws only among the members that are kept. Booleans become True and False here, unlike
        // in print.
        if (value.type != Type::BOOL && value.type != Type::NUMBER && value.type != Type::STRING) {
            Log::Warning("Omitting object: {} in dictionary conversion", keys[i]);
        } else if (!texts.Add(keys[i], value.type != Type::BOOL ? value.AsText() : value.b ? "True" : "False")) {
            throw FormatError(fmt::format("the member {} is repeated", keys[i]));
        }
    }
    return texts;
}

}  // namespace luminar
