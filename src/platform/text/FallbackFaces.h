#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/Face.h"

struct _FcCharSet;
struct _FcConfig;
struct _FcFontSet;

namespace luminar {

/// The fonts of this machine, for what the game's own fonts do not have: names typed in other scripts, and emoji.
/// Fontconfig is asked once for its fonts in the order it prefers for sans-serif text; each character is then looked
/// up once, and a font file is opened only when a character is first drawn from it.
class FallbackFaces final {
public:
    static FallbackFaces& instance();

    FallbackFaces(const FallbackFaces&) = delete;
    ~FallbackFaces();

    /// The first face that has the character, a colour one first when `colour` is asked; null when none has it.
    Face* For(char32_t character, bool colour);

private:
    friend class Singletons;

    struct Font {
        Path file;
        int index;
        bool colour;
        /// Lighter than the game's letters, so drawn bolder.
        bool embolden;
        const _FcCharSet* characters;
    };

    FallbackFaces();
    Face* Find(char32_t character, bool colour);
    Face* Opened(const Font& font);

    _FcConfig* config = nullptr;
    /// Fontconfig's list, which owns the sets of characters.
    _FcFontSet* sorted = nullptr;
    std::vector<Font> fonts;
    std::unordered_map<char32_t, Face*> found;
    std::map<std::pair<Path, int>, std::unique_ptr<Face>> opened;
};

}  // namespace luminar
