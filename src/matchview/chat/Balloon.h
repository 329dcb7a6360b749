#pragma once

#include <string_view>

#include "core/util/Util.h"

namespace luminar {

/// The width of a speech balloon round one line of monospaced text.
inline int BalloonWidth(std::string_view message, int fontSize, int margin) {
    const Util::CharacterCount count = Util::CalcStringUTF8EmHalfNum(message);
    return count.full * fontSize + count.half * fontSize / 2 + margin;
}

}  // namespace luminar
