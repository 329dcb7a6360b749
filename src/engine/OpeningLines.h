#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/BookType.h"

namespace luminar {

/// One named opening line, turned so that it starts with f5.
struct BOOK_KIFU_DATA {
    BookType type;
    std::string_view kifu;
    BookType hasei = BookType::NONE;  ///< the opening into which this line transposes

    std::vector<int> Moves() const;
};

/// Order matters: a position part-way along several lines bears the name of the first.
extern const std::array<BOOK_KIFU_DATA, 106> BOOK_KIFU_DATA_TABLE;

}  // namespace luminar
