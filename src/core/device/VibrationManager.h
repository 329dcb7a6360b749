#pragma once

namespace luminar {

/// Shakes the device, if the player wants that.
class VibrationManager final {
public:
    static void Vibration();
};

}  // namespace luminar
