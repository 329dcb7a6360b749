#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/widgets/Atlas.h"
#include "platform/widgets/Widget.h"

namespace luminar {

/// A picture of an atlas. One that the atlas lacks draws nothing and is written into the `Journal` as missing.
class Sprite final : public Widget {
public:
    enum class Type { SIMPLE, SLICED, TILED, FILLED };
    /// From the left, from the bottom, or round the middle counter-clockwise from the top; `fillInverted` reverses it.
    enum class FillDirection { HORIZONTAL, VERTICAL, RADIAL_360 };

    /// A null atlas or an empty name shows nothing. The widget keeps its size.
    void SetPicture(std::shared_ptr<const Atlas> atlas, std::string_view name);
    const std::shared_ptr<const Atlas>& atlas() const { return source; }
    const std::string& pictureName() const { return name; }
    /// Null while it shows nothing.
    const Atlas::Picture* picture() const { return found; }

    /// Takes the picture's own size, if there is a picture.
    void FitToPicture();

    void Draw(WidgetBatch& batch) const override;

    Type type = Type::SIMPLE;
    FillDirection fillDirection = FillDirection::RADIAL_360;
    float fillAmount = 1;
    bool fillInverted = false;
    /// Shows only this much of the middle of the picture, in design units, over the whole widget.
    std::optional<Vec2> centreCrop;

private:
    std::shared_ptr<const Atlas> source;
    std::string name;
    const Atlas::Picture* found = nullptr;
};

}  // namespace luminar
