#pragma once

namespace luminar {

class CommonNGUIDialog;

/// Puts the notice that everybody can see one's icon and name into a dialog, centred at that height.
void AddPublicityWarning(CommonNGUIDialog& dialog, float y);

}  // namespace luminar
