#pragma once

#include <vector>

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// What lies under the pieces: the lamplit wood, the felt within its frame, and the plate with the date of completion.
class PuzzleTable final : public View<PuzzleTable> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, parts); }
    void SetDate(std::string_view date) { labelDate->SetText(date); }

private:
    CommonNGUISprite& AddSprite(const SpriteParam& param);

    std::vector<Ref<ViewBase>> parts;
    Ref<CommonNGUILabel> labelDate;
};

}  // namespace luminar
