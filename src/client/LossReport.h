#pragma once

#include "ui/view/NodeOf.h"

namespace luminar {

class BreakPlayData;
class ConnectJsonObject;

/// Tells the server that the stored game, which the player discards, is lost. Wait for the request's `isDone` before
/// clearing the record. Null when there is nothing to tell.
ConnectJsonObject* SetConnectObject(const BreakPlayData& record, NodeOf parent);

}  // namespace luminar
