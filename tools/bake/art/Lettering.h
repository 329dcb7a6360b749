#pragma once

#include <string>

#include "bake/art/Element.h"

namespace luminar::bake {

/// The id of the definition that paints lettering in this look.
std::string LookId(const std::string& look);

/// The document with each `<lettering>` element turned into plain SVG: the outline of every line, painted by a copy of
/// the element's look. Looks are drawn for letters 100 units high, so edges and shadows grow with the size.
Element WithLetteringOutlined(const Element& svg);

}  // namespace luminar::bake
