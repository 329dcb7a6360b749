#pragma once

#include "base/Bytes.h"

namespace luminar::lab {

/// The liberty evaluator's table: for each of the 6561 edges and each colour, its stable discs, wings, mountains and
/// loose C-squares.
Bytes MakeEdgeTable();

}  // namespace luminar::lab
