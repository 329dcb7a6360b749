#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace luminar {

class Face;
class Typeface;

/// Where the text's clusters begin, in characters, followed by its length: each cluster is what a reader sees as one
/// character (a letter with its marks, an emoji sequence, a flag), so that edits and carets never split one.
std::vector<std::size_t> ClusterBounds(const std::u32string& text);
/// The longest start of the text that ends between two clusters and is at most `length` long, counted as `CutText`
/// counts: a cut never leaves half an emoji sequence or a letter without its marks.
std::string CutBetweenClusters(std::string_view text, int length);

/// A text cut into the pieces that are measured and drawn whole: a character, or a cluster such as a letter with its
/// marks, a Thai syllable's stack or an emoji sequence, each with its glyphs and its direction. What the game's own
/// font has is measured a character at a time; runs in other faces are shaped with HarfBuzz, which joins Arabic
/// letters, places marks and makes one picture of an emoji sequence or a flag. Measures are shares of the font size.
class ShapedText final {
public:
    struct Glyph {
        Face* face;
        unsigned index;
        /// From the cluster's pen on the baseline, y up.
        Vec2 offset;
    };

    struct Cluster {
        std::size_t begin;
        std::size_t end;
        std::size_t firstGlyph;
        std::size_t endGlyph;
        float advance;
        /// Whether the cluster takes up room: a control character and the second half of a ligature do not.
        bool spaced;
        /// The depth of its embedding in the text's directions: odd levels are read from right to left.
        std::uint8_t level;

        bool rightToLeft() const { return level % 2 == 1; }
    };

    /// Shapes a text in a typeface.
    ShapedText(const std::u32string& text, Typeface& typeface);
    /// A character to a cluster, each as wide as `advance` says, with no glyphs: for text drawn from pictures.
    ShapedText(const std::u32string& text, const std::function<float(char32_t)>& advance);

    const std::vector<Cluster>& clusters() const { return pieces; }
    const std::vector<Glyph>& glyphs() const { return drawn; }
    /// Whether some clusters are read from right to left, so that lines have to be turned round for the eye.
    bool bidirectional() const { return mixed; }

private:
    /// How a cluster is drawn: by the game's font a character at a time, by the shaper in its face, or, when no face
    /// has it whole, by the shaper in pieces that faces have, and as one box when not even those are to be had.
    enum class Way { ONE_BY_ONE, BOX, SHAPED, PIECED };

    /// Characters that are drawn from one face.
    struct Part {
        std::u32string characters;
        Face* face;
    };

    /// What is drawn for a cluster that no face has whole: its composed form from a face that has that (a Hangul
    /// syllable typed as its letters), or else its parts, each from a face that has it (a letter and a skin tone typed
    /// after it). None when some part is in no face either.
    static std::vector<Part> StandInFor(std::u32string_view cluster, Typeface& typeface);

    /// The character at a time, as the game's own font has the whole text.
    void Measure(const std::u32string& text, Typeface& typeface);
    void Shape(const std::u32string& text, Typeface& typeface);
    /// Clusters of the game's font a character at a time, or all as boxes.
    void AddOwnRun(const std::u32string& text, Typeface& typeface, std::size_t first, std::size_t end, bool boxed);
    void AddShapedRun(const std::u32string& text, Face& face, std::size_t first, std::size_t end,
                      const std::vector<std::size_t>& clusterOf);
    /// A cluster drawn in its parts, one after another in the order they are seen.
    void AddPieces(Cluster& cluster, const std::vector<Part>& parts);

    std::vector<Cluster> pieces;
    std::vector<Glyph> drawn;
    bool mixed = false;
};

}  // namespace luminar
