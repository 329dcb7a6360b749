#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace luminar {

/// Saves a picture of the whole screen among the player's pictures.
class CaptureScreen final : public Component {
public:
    enum class Outcome { WORKING, SAVED, TIMED_OUT, COPY_FAILED };

    /// Watch it after `TakeCaptureScreen`.
    Outcome result = Outcome::WORKING;

    static CaptureScreen& CreateCaptureScreen(Node& parent);

    void TakeCaptureScreen();
    /// Moves a file of the profile into the game's folder among the pictures.
    static bool ScanMedia(std::string_view fileName);

private:
    Routine Capture();

    RoutineHandle capture;
};

}  // namespace luminar
