#pragma once

#include "platform/Math.h"

namespace luminar {

/// Where the parts of a question with two answers stand.
struct QuestionLayout {
    int width;
    int height;
    Vec3 messagePos;
    Vec3 acceptPos;
    Vec3 cancelPos;
};

inline constexpr QuestionLayout PLAIN_QUESTION{620, 380, {0, 60, 0}, {-130, -80, 0}, {130, -80, 0}};
/// With room for the player's hearts and a warning.
inline constexpr QuestionLayout LIFE_QUESTION{620, 480, {0, 140, 0}, {-130, -144, 0}, {130, -144, 0}};

}  // namespace luminar
