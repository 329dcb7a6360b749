#pragma once

#include "core/ResponseCode.h"

namespace luminar {

class Node;

/// Tells the player why the server will not let the game start. Every way out of the dialog quits. A ban is told on the
/// dialog panel, any other refusal on the centre panel.
void ShowBootRefusal(Node& panelCenter, Node& panelDialog, ResponseCode code);

}  // namespace luminar
