/*
 * Puts a new AIObject on a child node, whose destruction interrupts the search.
 */
#include "match/play/AIObject.h"

#include "platform/scene/Node.h"

namespace luminar {

AIObject& AIObject::CreateObject(NodeOf parent) {
    return parent->CreateChildWith<AIObject>("AIObject");
}

}  // namespace luminar
