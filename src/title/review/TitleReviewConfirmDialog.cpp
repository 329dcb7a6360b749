/*
 * Fills one window with one of three wordings and fits its height to the text. `Init` creates the
 * title, the decorations and the buttons without their final texts or places. Each `Show` picks
 * the wording anew, sets the texts and then calls `UpdateLayout`, which measures the message and
 * stacks everything from the top down. The texts therefore have to be set before the layout is
 * made.
 */
#include "title/review/TitleReviewConfirmDialog.h"

#include <algorithm>
#include <array>

#include "core/user/UserData.h"
#include "platform/Application.h"
#include "records/data/EventDataMaser.h"

namespace luminar {
namespace {

/// The canvas's width, so that the frame stays on the screen; the rules come in with it.
constexpr int DIALOG_WIDTH = 640;
constexpr int MARGIN = 65;
constexpr int SPACING = 10;
constexpr int TITLE_HEIGHT = 75;
// Added for each line break after the first line, so a message of five lines is 55 + 4 * 35 = 195
// high.
constexpr int LINE_PITCH = 35;
constexpr int FIRST_LINE_HEIGHT = 55;
constexpr int BUTTON_WIDTH = 520;
constexpr int BUTTON_HEIGHT = 80;
constexpr int DECO_LINE_WIDTH = 550;
constexpr float TITLE_DECO_X = 142;
// Serves both the title and the message. The height is that of a single line, and `UpdateLayout`
// enlarges it for the message.
constexpr LabelParam LABEL_MSG_PARAM{.width = 580, .height = FIRST_LINE_HEIGHT};

struct Wording {
    std::string_view title;
    std::string_view body;
    // In the order in which `Init` adds the buttons: yes, after, no. `Show` pairs the two lists by
    // index, so a change of order in one needs the same change in the other.
    std::array<TextIndex, 3> buttons{TextIndex::REVIEW_NOW, TextIndex::REVIEW_LATER, TextIndex::REVIEW_NOT};
};

constexpr Wording FIRST_REVIEW{"レビューのお願い",
                               "まだ遊んでいない人々に向けて\n"
                               "レビューをお願いします。\n"
                               "たくさんの人が遊ぶと\n"
                               "「リバーシ ルミナール」が\n"
                               "もっと楽しくなります！"};
constexpr Wording FIRST_REVIEW_WHILE_FREE{"レビューのお願い",
                                          "今後も無料で配信できるよう\n☆５にしていただけると\nとても助かります！"};
constexpr Wording ANOTHER_REVIEW{"再レビューのお願い",
                                 "レビューは、直近のものを重視して\n"
                                 "評価が計算されるようになっています\n"
                                 "評価が上がれば、\n"
                                 "たくさんの人に遊んでいただけます\n"
                                 "多くの人がいて、\n"
                                 "はじめて成り立つゲームです\n"
                                 "お手数ですが、再レビューをお願いします",
                                 {TextIndex::REVIEW_NOW2, TextIndex::REVIEW_LATER2, TextIndex::REVIEW_NOT2}};

const Wording& ChooseWording() {
    // An earlier review outweighs the event: with a count of 1 the wording is `ANOTHER_REVIEW`
    // even while the event runs.
    if (UserData::instance().GetParam(UserData::SaveType::REVEW_NUM) > 0) return ANOTHER_REVIEW;
    return EventDataMaser::instanse().CheckLifeFreeEvent() ? FIRST_REVIEW_WHILE_FREE : FIRST_REVIEW;
}

}  // namespace

void TitleReviewConfirmDialog::Init(Action onYes, Action onAfter, Action onNo) {
    // The default height holds only until the first `Show`, which sets the real one.
    InitWindow(DIALOG_WIDTH, DEFAULT_HEIGHT, LABEL_MSG_PARAM);
    labelTitle = AddLabel("CND_TITLE", LABEL_MSG_PARAM);
    AddDecoLines(DECO_LINE_WIDTH, 0, 0);
    AddTitleDecos({TITLE_DECO_X, 0});
    for (const auto& [key, action] : {std::pair{"yes", onYes}, {"after", onAfter}, {"no", onNo}}) {
        buttons.emplace_back(AddButton(key, TextIndex::EMPTY, {0, 0, 0}, action))->SetSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    }
    if (Application::IsDebugBuild()) AddDeveloperButton();
    SetDepth(0);
}

void TitleReviewConfirmDialog::AddDeveloperButton() {
    // Clears the saved count of reviews, so that the next `Show` picks a first-review wording
    // again. A dialog already open keeps its texts.
    buttonDeveloper = AddButton("dev", TextIndex::EMPTY, {0, 0, 0}, [] {
        UserData::instance().SetParam(UserData::SaveType::REVEW_NUM, 0);
        UserData::instance().Save();
    });
    buttonDeveloper->SetText("[DEV]RESET", 20);
}

void TitleReviewConfirmDialog::Show(float time) {
    const Wording& wording = ChooseWording();
    labelTitle->SetText(wording.title);
    SetMessage(wording.body);
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetText(wording.buttons[i]);
    UpdateLayout();
    CommonNGUIDialog::Show(time);
}

void TitleReviewConfirmDialog::UpdateLayout() {
    CommonNGUISprite& separator = *GetSprite("line_deco_bottom");
    const int bodyHeight = FIRST_LINE_HEIGHT + LINE_PITCH * static_cast<int>(std::ranges::count(GetMessage(), '\n'));
    // The items below the title, from top to bottom, each with its height. The total height and
    // the positions both come from this list, so an item added here is counted and placed alike.
    std::vector<std::pair<ViewBase*, int>> stack{{&messageLabel(), bodyHeight}, {&separator, separator.height()}};
    for (const auto& button : buttons) stack.emplace_back(button.get(), BUTTON_HEIGHT);

    int totalHeight = 2 * MARGIN + TITLE_HEIGHT;
    // Each item brings its own gap above it. With a message of 195, the total is 205 + 205 + 270 +
    // 10 = 690, plus the separator's height.
    for (const auto& [item, height] : stack) totalHeight += SPACING + height;
    SetSize(DIALOG_WIDTH, totalHeight);
    messageLabel().SetParam({.width = LABEL_MSG_PARAM.width, .height = bodyHeight});

    const float titleY = totalHeight / 2.f - MARGIN - TITLE_HEIGHT / 2.f;
    labelTitle->SetY(titleY + 5);
    GetSprite("line_deco_top")->SetY(titleY - 20);
    for (const char* key : {"title_deco_left", "name_deco_right"}) GetSprite(key)->SetY(titleY - 22);

    // Starts at the title's lower edge, and each turn moves it down by a gap and an item. After
    // the last button, exactly `MARGIN` is left above the window's lower edge.
    float top = titleY - TITLE_HEIGHT / 2.f;
    for (const auto& [item, height] : stack) {
        item->SetY(top - SPACING - height / 2.f);
        top -= SPACING + height;
    }
    if (buttonDeveloper) buttonDeveloper->SetY(totalHeight / 2.f);
}

}  // namespace luminar
