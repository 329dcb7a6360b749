/*
 * Lets callers subscribe to a node's touches without checking for a listener.
 */
#include "platform/widgets/TouchListener.h"

#include "platform/scene/Node.h"

namespace luminar {

TouchListener& TouchListener::Of(Node& node) {
    return node.GetOrAdd<TouchListener>();
}

}  // namespace luminar
