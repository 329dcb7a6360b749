#pragma once

#include <string>
#include <vector>

#include "bake/Product.h"
#include "bake/art/Drawing.h"

namespace luminar::bake {

/// The drawings packed into pages `<stem>.<page>.png`, with the index `<stem>.atlas`.
Product Atlas(const std::string& stem, const std::vector<Drawing>& drawings);

}  // namespace luminar::bake
