#include "title/notices/NewsDialog.h"

namespace luminar {
namespace {

constexpr int NEWS_DIALOG_WIDTH = 600;
constexpr int NEWS_DIALOG_HEIGHT = 600;
constexpr LabelParam NEWS_TITLE_LABEL_MSG_PARAM{.pos = {0, 210, 0}, .width = 480, .height = 60};
constexpr LabelParam NEWS_BODY_LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 140, 0}, .width = 480, .height = 385};

}  // namespace

void NewsDialog::Init() {
    InitWindow(NEWS_DIALOG_WIDTH, NEWS_DIALOG_HEIGHT, NEWS_BODY_LABEL_MSG_PARAM);
    labelTitle = AddLabel("Title", NEWS_TITLE_LABEL_MSG_PARAM);
    AddDecoLines(500, 168, -250);
    SetDepth(0);
}

Routine NewsDialog::Read(std::string title, std::vector<std::string> pages) {
    labelTitle->SetText(title);
    for (const std::string& page : pages) {
        if (!showFlg()) {
            co_await AwaitTap(page);
            continue;
        }
        SetMessage(page);
        SetClickAction([] {});
        co_await Until([this] { return !isSetClickAction(); });
    }
    Hide();
    co_await Seconds(FADE_TIME);
}

}  // namespace luminar
