#pragma once

#include <string_view>

#include "base/Result.h"

namespace luminar {

class Runtime;

/// Shows the game in a resizable window and turns its frames until it quits or the window is closed. The mouse is the
/// finger, and Escape is posted as `BACK`, which only a screen that listens for it answers; the game is paused while
/// the window is minimised. Fails when there is no display.
Status RunInWindow(Runtime& runtime, std::string_view title);

}  // namespace luminar
