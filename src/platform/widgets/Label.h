#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Widget.h"

namespace luminar {

class Atlas;
class TextLayout;

/// Plain text inside the widget's rectangle, aligned to its pivot. Lines are `fontSize` plus `spacingY` apart and wrap
/// between any two characters; text that still does not fit is drawn smaller until it does.
class Label final : public Widget {
public:
    enum class Font { PROPORTIONAL, MONOSPACED };
    enum class Effect { NONE, SHADOW, OUTLINE };

    /// The size at which the text fits.
    int FittedFontSize() const;
    /// The extent of the text as it is drawn.
    Vec2 PrintedSize() const;
    /// The top-left corner of the character at `index` (or of the end of the text), in the node's own space.
    Vec2 CharacterPosition(int index) const;

    void Draw(WidgetBatch& batch) const override;

    std::string text;
    Font font = Font::PROPORTIONAL;
    /// Takes the place of `font`: its characters are drawn on one line, at their own size.
    std::shared_ptr<const Atlas> bitmapFont;
    int fontSize = 32;
    int spacingX = 0;
    int spacingY = 0;
    /// 0 for as many as fit.
    int maxLines = 0;
    Effect effect = Effect::NONE;
    Color effectColor = Color::BLACK;

private:
    const TextLayout& Layout() const;

    /// Kept for as long as the fields it was made from stay the same.
    mutable std::shared_ptr<const TextLayout> layout;
};

}  // namespace luminar
