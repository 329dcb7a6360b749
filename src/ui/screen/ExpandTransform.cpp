/*
 * Resizes the widget once, at start; a node without a widget is left as it is.
 */
#include "ui/screen/ExpandTransform.h"

#include "platform/Application.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Widget.h"

namespace luminar {

void ExpandTransform::Start() {
    if (Widget* widget = node().Get<Widget>()) widget->SetSize(Screen::Width(), Screen::Height());
}

}  // namespace luminar
