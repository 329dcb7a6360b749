#pragma once

#include "title/options/OptionListBaseContainer.h"

namespace luminar {

/// An option that a button opens or carries out.
class OptionListOneButtonContainer final : public View<OptionListOneButtonContainer, OptionListBaseContainer> {
public:
    void Init(const OptionCaption& caption, Action onClick, TextIndex text = TextIndex::EXECUTE);
};

}  // namespace luminar
