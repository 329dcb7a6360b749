#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

/// The panel under the header that says what the listed pictures are.
class CollectionInfoViewer final : public View<CollectionInfoViewer, InfoPanel> {
public:
    void Init() { InitPanel("", false); }
    void SetMessage(std::string_view msg) { labelInfo->SetText(msg); }
};

}  // namespace luminar
