#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/text/Face.h"

namespace luminar {

/// One of the game's fonts, followed by the faces of this machine for what it lacks: other scripts and emoji.
/// Japanese, Latin and digits are the game's own font's, so the game's wording looks as it was drawn.
class Typeface final {
public:
    static Typeface& Proportional();
    static Typeface& Monospaced();

    /// A font that is not there is written into the `Journal` as missing, and has only blank characters.
    explicit Typeface(std::string_view name);

    /// The game's own face; null when it is missing.
    Face* own() const { return face.get(); }
    /// From the top of a line to its baseline.
    float Ascent() const;
    /// Line breaks, joiners, variation selectors and the like, which have no picture of their own.
    static bool Invisible(char32_t character);

    /// The game's own face's glyph for the character, 0 when it has none.
    unsigned GlyphOf(char32_t character) { return Own(character).glyph; }
    bool Has(char32_t character) { return GlyphOf(character) != 0; }
    /// The game's own face's advance.
    float Advance(char32_t character);
    /// The face that draws a cluster of characters: an emoji sequence in colour, what the game's font has in it, and
    /// the rest in the first face that has all of it. Null when no face has it.
    Face* FaceFor(std::u32string_view cluster);

private:
    struct OwnCharacter {
        unsigned glyph;
        float advance;
    };

    const OwnCharacter& Own(char32_t character);

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, OwnCharacter> characters;
};

}  // namespace luminar
