#pragma once

namespace luminar {

/// Hands the lower folders what they need of higher ones, which they may not include.
void WireFolders();

}  // namespace luminar
