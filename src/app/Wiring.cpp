#include "app/Wiring.h"

namespace luminar {

void WireFolders() {}

}  // namespace luminar
