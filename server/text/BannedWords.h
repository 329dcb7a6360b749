#pragma once

#include <span>
#include <string>
#include <string_view>

namespace luminar::server {

/// Whether the text holds one of the words: as the game finds them (in either width and case, half-width katakana as
/// full-width), and after compatibility and case folding with the default-ignorable code points taken out, so that a
/// word in mathematical or circled letters, or with a soft hyphen, selector or filler inside, is found too.
/// Names and chat are both checked with this.
bool HasBannedWord(std::string_view text, std::span<const std::string> words);

/// Whether the two read as one name: the same once folded as banned words are, and without blanks around them.
bool ReadAlike(std::string_view one, std::string_view other);

}  // namespace luminar::server
