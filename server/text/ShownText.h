#pragma once

#include <string>
#include <string_view>

/// What a player may show the others, in his name or in chat: text in which every character can be seen, or changes
/// how the one before it looks. The characters come from Unicode's own classes.
namespace luminar::server {

/// Whether the text is UTF-8 without default-ignorable code points, format characters, controls, line or paragraph
/// separators, code points for private use or unassigned ones, and symbols that draw nothing, and without a combining
/// mark that has no base or is one of more than a few on one character. A variation selector may follow a character
/// that it varies (an emoji, an ideograph, a Mongolian letter), and a joiner may join two emoji.
bool IsShownText(std::string_view text);
/// The text without what `IsShownText` refuses; bytes that are not UTF-8 become U+FFFD.
std::string ToShownText(std::string_view text);

/// Whether nothing visible is left once blanks of every width, the Braille blank and all that `IsShownText` refuses
/// are taken away.
bool LooksBlank(std::string_view text);

}  // namespace luminar::server
