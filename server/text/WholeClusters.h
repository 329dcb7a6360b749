#pragma once

#include <string>
#include <string_view>

namespace luminar::server {

/// The longest start of `text` that has at most `length` UTF-16 units, as `CutText` counts them, and ends between two
/// clusters: a letter with its marks, an emoji sequence, a skin-toned emoji or a flag is kept whole or left out whole.
std::string CutWholeClusters(std::string_view text, int length);

}  // namespace luminar::server
