/*
 * Draws an overlay anew at each step while `BugReporter` has text in its log buffer. Two buttons
 * send or dismiss the report, and the text below them is shown from a chosen line on. Once the
 * report is cleared, the overlay goes with it.
 */
#include "debug/BugReporterView.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/device/BugReporter.h"
#include "platform/Application.h"
#include "platform/widgets/Overlay.h"

namespace luminar {
namespace {

constexpr float TOP_SPACE = 140;
constexpr float BUTTON_HEIGHT = 150;
constexpr float TEXT_TOP = TOP_SPACE + BUTTON_HEIGHT;
constexpr float ARROW_SIZE = 60;

}  // namespace

void BugReporterView::OnWake() {
    SetEnabled(Application::IsDebugBuild());
}

void BugReporterView::Step() {
    BugReporter& bugReporter = BugReporter::instance();
    const std::string text = bugReporter.logBuffer();
    if (text.empty()) return;

    const float half = Screen::Width() / 2.0f;
    // The buttons leave a gap of 2 between them: on a screen 720 wide, the first ends at 359 and
    // the second starts at 361.
    const bool send = OverlayGui::Button({0, TOP_SPACE, half - 1, BUTTON_HEIGHT}, "送信");
    const bool cancel = OverlayGui::Button({half + 1, TOP_SPACE, half - 1, BUTTON_HEIGHT}, "キャンセル");
    DrawText(text);
    // Sending goes before clearing, because both buttons clear the report.
    if (send) bugReporter.SendBugReport();
    if (send || cancel) {
        bugReporter.ClearBugReport();
        scrollPos = 0;
    }
}

void BugReporterView::DrawText(const std::string& text) {
    const std::vector<std::string> lines = Split(Trim(text), '\n');
    // The overlay has no scroll view: the box shows the text from line `scrollPos` on, and ▲▼ move that line.
    const OverlayGui::Area box{0, TEXT_TOP, Screen::Width() - ARROW_SIZE, Screen::Height() - TEXT_TOP};
    if (OverlayGui::Button({box.width, box.y, ARROW_SIZE, box.height / 2}, "▲")) --scrollPos;
    if (OverlayGui::Button({box.width, box.y + box.height / 2, ARROW_SIZE, box.height / 2}, "▼")) ++scrollPos;
    // The arrows may step past either end, and a new report may be shorter than the last. With 10
    // lines this keeps the value within 0 to 9, so that `subspan` below stays inside the list.
    scrollPos = std::clamp(scrollPos, 0, Count(lines) - 1);
    OverlayGui::Box(box);
    OverlayGui::Text(box, Join(std::span(lines).subspan(scrollPos), "\n"));
}

}  // namespace luminar
