/*
 * Works on UTF-8 text: coding, measuring, cutting, splitting, number parsing, escaping and the
 * filling of places in a pattern. `TakeCharacter` is the one reader of UTF-8, so decoding,
 * validation and lengths agree on what a broken byte is. `FillPlaces` hands a closed place to
 * `FillPlace`, which picks the value, styles it through `ApplyStyle` and pads it. No state is kept
 * between calls.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace luminar {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front, or one byte when no character starts there.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // Indexed by sequence length: the smallest character that needs that many bytes. A lower
    // result is an overlong form, so C1 81, which would give 0x41, is refused.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const std::string_view start = text;
    const auto lead = static_cast<unsigned char>(start.front());
    // Every failure below leaves just this byte taken, so callers that loop until the text is
    // empty do end. The text must not be empty on entry.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t size = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (size == 0 || size > start.size()) return std::nullopt;
    // Keeps the payload bits of the lead byte, and each later byte adds six: E3 81 82 gives 3,
    // then 0xC1, then 0x3042 (あ).
    char32_t character = lead & (0x7F >> size);
    for (const char byte : start.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < SMALLEST[size] || character > 0x10FFFF || surrogate) return std::nullopt;
    text = start.substr(size);
    return character;
}

// A character above 0xFFFF takes a surrogate pair in UTF-16. A broken byte counts as the one unit
// of its replacement.
int TakeUnits(std::string_view& text) {
    return TakeCharacter(text).value_or(REPLACEMENT) > 0xFFFF ? 2 : 1;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus. "+-5" keeps its plus and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses a number out of range as well as one with text after it, such as "12a".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // Bytes of multi-byte characters lie outside the ASCII letters and pass unchanged.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

std::string ApplyStyle(const std::string& value, std::string_view style) {
    const auto number = ParseDouble(value);
    // Must come before the style is taken apart: `substr(1)` throws on an empty one.
    if (style.empty() || !number) return value;
    const int digits = std::clamp(ParseInt(style.substr(1)).value_or(0), 0, 20);
    switch (style.front()) {
    case 'F':
    case 'f': return fmt::format("{:.{}f}", *number, digits);
    case 'D':
    // The width counts the minus sign, so a negative number gets one more: -5 with D2 becomes
    // "-05".
    case 'd': return fmt::format("{:0{}}", ParseInt64(value).value_or(0), digits + (*number < 0 ? 1 : 0));
    default: return value;
    }
}

/// What stands between the braces: index[,width][:style].
std::optional<std::string> FillPlace(std::string_view place, std::span<const std::string> values) {
    const std::size_t colon = std::min(place.find(':'), place.size());
    // Limited to the colon, so a comma inside the style does not start a width. In "0,3:D2" the
    // comma is at 1 and the colon at 3; the value 7 becomes "07" and then " 07".
    const std::size_t comma = std::min(place.find(','), colon);
    const auto index = ParseInt(place.substr(0, comma));
    // A negative index turns into a huge unsigned one and is refused by the same test.
    if (!index || static_cast<std::size_t>(*index) >= values.size()) return std::nullopt;

    const std::string text = ApplyStyle(values[*index], place.substr(std::min(colon + 1, place.size())));
    if (comma == colon) return text;
    // A positive width puts the blanks in front, a negative one behind. An unreadable width counts
    // as 0 and pads nothing.
    const int width = std::clamp(ParseInt(place.substr(comma + 1, colon - comma - 1)).value_or(0), -99, 99);
    const std::string blanks(std::max(0, std::abs(width) - TextLength(text)), ' ');
    return width < 0 ? text + blanks : blanks + text;
}

}  // namespace

// Each broken byte gets its own replacement: a text that ends after E3 81 yields two.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text).value_or(REPLACEMENT);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr int LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead byte holds the topmost bits; the loop below adds the rest six at a time,
        // highest first.
        text += static_cast<char>(LEADS[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCharacter(text)) return false;
    }
    return true;
}

int TextLength(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeUnits(text);
    return length;
}

std::string CutText(std::string_view text, int length) {
    std::size_t kept = 0;
    // Stops at the first character that would overdraw `length`. With 2 units, "a😀b" keeps only
    // "a", since the emoji needs two and one is left. A length of 0 or less keeps nothing.
    for (std::string_view rest = text; !rest.empty() && (length -= TakeUnits(rest)) >= 0;) {
        kept = text.size() - rest.size();
    }
    return std::string(text.substr(0, kept));
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    // Runs even when nothing is left, so "a," gives "a" and an empty part.
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    // The first part is known by its address, so an empty first part is still followed by a
    // separator.
    for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at the front forever, so the text is then returned as it is.
    // Replacements are not searched again: "aa" with "a" to "ab" gives "abab".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string EscapeUri(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Setting bit 0x20 folds upper case onto lower, so one range covers both.
        const bool letter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
        if (letter || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            escaped += static_cast<char>(byte);
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string EscapeFormValue(std::string_view text) {
    // A percent sign in the text is already "%25" and a plus "%2B", so "%20" can only be a blank
    // and the new plus is unambiguous.
    return ReplaceAll(EscapeUri(text), "%20", "+");
}

std::string FillPlaces(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const bool closed = close != std::string_view::npos;
        if (const auto filled = closed ? FillPlace(pattern.substr(1, close - 1), values) : std::nullopt) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace itself is copied when a place cannot be filled, and the search goes
            // on right behind it: "{{0}" with the value x gives "{x".
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace luminar
