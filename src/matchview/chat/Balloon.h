#pragma once

#include <cmath>

#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {

/// The width of a speech balloon round the one line of `message`, as wide as its faces print it.
inline int BalloonWidth(const CommonNGUILabel& message, int margin) {
    return static_cast<int>(std::lround(message.textLabel.PrintedSize().x)) + margin;
}

}  // namespace luminar
