#include "title/notices/NewsDialog.h"

namespace luminar {
namespace {

constexpr int NEWS_DIALOG_WIDTH = 600;
constexpr int NEWS_DIALOG_HEIGHT = 600;
constexpr LabelParam NEWS_TITLE_LABEL_MSG_PARAM{.pos = {0, 210, 0}, .width = 480, .height = 60};
/// Down to the window's bottom margin and no further: a longer text is drawn smaller instead of over the frame.
constexpr LabelParam NEWS_BODY_LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 140, 0}, .width = 480, .height = 385};

}  // namespace

void NewsDialog::Init() {
    InitWindow(NEWS_DIALOG_WIDTH, NEWS_DIALOG_HEIGHT, NEWS_BODY_LABEL_MSG_PARAM);
    labelTitle = AddLabel("Title", NEWS_TITLE_LABEL_MSG_PARAM);
    SetDepth(0);
}

Routine NewsDialog::Read(std::string title, std::vector<std::string> pages) {
    labelTitle->SetText(title);
    co_await AwaitTap(pages.empty() ? "" : pages.front());
    for (std::size_t page = 1; page < pages.size(); ++page) {
        SetMessage(pages[page]);
        SetClickAction([] {});
        co_await Until([this] { return !isSetClickAction(); });
    }
}

}  // namespace luminar
