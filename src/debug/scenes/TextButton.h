#pragma once

#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {

/// A button of the test scenes: plain text, and it repeats.
inline void CreateTextButton(NodeOf parent, std::string_view text, Vec3 pos, Action onClick, int depth,
                             int size = CommonNGUILabel::DEFAULT_SIZE) {
    auto& button = CommonNGUIButton::Create(parent, TextIndex::EMPTY, SeType::SELECT_2, pos, std::move(onClick));
    button.SetText(text, size);
    button.SetContinuClick(true);
    button.SetDepth(depth);
}

}  // namespace luminar
