#pragma once

#include "core/ResponseCode.h"

namespace luminar {

class Node;

/// Tells the player why the server will not let the game start. Every way out of the dialog quits.
void ShowBootRefusal(Node& panel, ResponseCode code);

}  // namespace luminar
