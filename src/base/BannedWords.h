#pragma once

#include <span>
#include <string>
#include <string_view>

namespace luminar {

/// How a text is read when it is searched. A chat line keeps the gaps between its words; a name is read as one word,
/// whatever blanks or signs stand between its letters.
enum class Reading { LINE, NAME };

/// Whether the text holds one of the words, as the game reads a line before it sends it, and the backend every name
/// and line of chat. It is searched in three forms:
/// - as the game finds them: in either width and case, half-width katakana as full-width;
/// - after compatibility and case folding with the default-ignorable code points taken out, so that a word in
///   mathematical or circled letters, or with a soft hyphen, selector or filler inside, is found too;
/// - on its skeleton: that folded form with the marks taken off the letters (but for the voiced marks of kana, which
///   make other letters of them), the spacing voiced marks as the combining ones, and letters in parentheses or
///   reversed out of a circle or square as the letters themselves.
/// A name is searched with its blanks and punctuation taken out of the skeleton as well. A word of Latin letters found
/// inside a longer one that reads as romanised Japanese, whose syllables run across it, is not read as that word, in a
/// name as in a line: Yamashita holds no "shit". Letters written small above or below the line make no part of it.
bool HasBannedWord(std::string_view text, std::span<const std::string> words, Reading reading = Reading::LINE);

/// Whether the two read as one name: the same once folded as banned words are and without blanks around them, or
/// with the same skeleton once its blanks and punctuation are gone.
bool ReadAlike(std::string_view one, std::string_view other);

}  // namespace luminar
