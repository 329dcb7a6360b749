#pragma once

#include "base/Bytes.h"
#include "engine/Grid.h"

namespace luminar::lab {

/// Grows an opening book by search. For the book's own side it keeps the few moves that come close to the best;
/// for the other side it follows every move that a sensible player might try, and every named opening.
struct BookMaker {
    int depth = 10;
    int threads = 1;

    /// The content of the book file for `side`.
    Bytes Make(GridState side) const;
};

}  // namespace luminar::lab
