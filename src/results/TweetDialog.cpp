#include "results/TweetDialog.h"

#include "core/util/Util.h"

namespace luminar {

namespace {

// Short enough, with its parts drawn in, to stay above the house banner of a tall screen and clear of the bottom of
// a short one.
constexpr int DIALOG_WIDTH = 580;
constexpr int DIALOG_HEIGHT = 360;
constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 100, 0}, .size = 32, .width = 500, .height = 105};
constexpr Vec2 ICON_SIZE{100, 100};
constexpr Vec3 BUTTON_LINE_POS{-110, -60, 0};
constexpr Vec3 BUTTON_TWITTER_POS{110, -60, 0};
constexpr Vec3 BUTTON_CLOSE_POS{236, 124, 0};

}  // namespace

void TweetDialog::Init(Action close) {
    actionClose = std::move(close);
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddSprite("line", {.name = "icon_line", .pos = BUTTON_LINE_POS})
        .MakeTouchable(ICON_SIZE, Bind(this, &TweetDialog::OnClickLine));
    AddSprite("twitter", {.name = "icon_twitter", .pos = BUTTON_TWITTER_POS})
        .MakeTouchable(ICON_SIZE, Bind(this, &TweetDialog::OnClickTwitter));
    AddCloseButton(BUTTON_CLOSE_POS, actionClose);
    SetDepth(0);
}

void TweetDialog::OnClickLine() {
    Util::OpenLine(tweetMsg);
    actionClose();
}

void TweetDialog::OnClickTwitter() {
    Util::OpenTwitter(tweetMsg);
    actionClose();
}

}  // namespace luminar
