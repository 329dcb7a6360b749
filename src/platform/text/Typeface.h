#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "base/Bytes.h"
#include "platform/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace luminar {

/// One of the game's fonts. Its measures are shares of the font size, so text is laid out alike at every resolution.
class Typeface final {
public:
    /// A character as coverage from 0 to 255, the top row first.
    struct Shape {
        /// From the pen on the baseline to the top-left corner, y up.
        glm::ivec2 corner{0, 0};
        glm::ivec2 size{0, 0};
        Bytes coverage;
    };

    static Typeface& Proportional();
    static Typeface& Monospaced();

    /// A font that is not there is written into the `Journal` as missing, and has only blank characters.
    explicit Typeface(std::string_view name);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    /// From the top of a line to its baseline.
    float Ascent() const;
    float Advance(char32_t character);
    /// Both in pixels. The shape is grown all round by `outline`.
    Shape Rasterise(char32_t character, float size, float outline);

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace luminar
