#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// The window in which the player reads a gift's message or a piece of news, a page to a tap.
class NewsDialog final : public View<NewsDialog, CommonNGUIDialog> {
public:
    void Init();
    /// Appears afresh, and ends when the last page has been tapped away, with the window still up: its caller decides
    /// how it goes. Run it on something else.
    Routine Read(std::string title, std::vector<std::string> pages);

private:
    Ref<CommonNGUILabel> labelTitle;
};

}  // namespace luminar
