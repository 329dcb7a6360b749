#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 in a `std::string`. Lengths and limits that a player sees count UTF-16 units.
namespace luminar {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);

/// The number of UTF-16 units.
int TextLength(std::string_view text);
/// The longest start of `text` that has at most `length` UTF-16 units and splits no character.
std::string CutText(std::string_view text, int length);

std::string_view Trim(std::string_view text);

/// Keeps empty parts, so the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The whole text must be the number, but for blanks around it and a sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Percent-escapes all but the unreserved characters of RFC 3986.
std::string EscapeUri(std::string_view text);
/// As `EscapeUri`, but a blank becomes a plus sign.
std::string EscapeFormValue(std::string_view text);

/// Fills the places "{0}", "{1:D2}" (padded with zeros), "{0:F1}" (decimals) and "{0,3}" (padded with blanks) in one
/// pass, so that braces inside a value stand as they are. So does a place without a value.
std::string FillPlaces(std::string_view pattern, std::span<const std::string> values);

/// `FillPlaces` for the game's own texts: `Format("残り{0}:{1:D2}", minutes, seconds)`.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FillPlaces(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

}  // namespace luminar
