/*
 * Lays out a window with a user's icon and name above a scrolling sheet, and fills it for one user
 * after another. A derived class calls `InitRecord` once, which asks it for its sheet through
 * `CreateSheet`; `SetUser` relies on the parts made there.
 */
#include "records/statistics/UserRecordDialog.h"

#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "records/statistics/RecordDialogSheet.h"
#include "ui/buttons/CommonNGUIButtonClose.h"

namespace luminar {
namespace {

/// From the window's top edge.
constexpr float ICON_DROP = 120;
constexpr float NAME_DROP = 215;
constexpr float MENU_DECO_DROP = 242;
constexpr float TOP_LINE_DROP = 240;
/// From its bottom edge.
constexpr float BOTTOM_LINE_RISE = 80;
constexpr float MENU_DECO_X = 130;
/// How much narrower than the window the lines are, and how much lower the list.
constexpr int LINE_MARGIN = 100;
constexpr int LIST_MARGIN = 350;
constexpr Vec3 LIST_POS{0, -80, 0};
constexpr LabelParam LABEL_NAME_PARAM{.width = 300, .font = LabelFont::MONOSPACED};

}  // namespace

// `CreateSheet` is pure virtual here, so this must run on a finished object, not from this class's
// constructor.
void UserRecordDialog::InitRecord(int width, int height, int scrollPanelDepth, Action onClose) {
    InitWindow(width, height);
    // Positions count from the window's centre, so the edges lie at `top` and `-top`. At a height
    // of 1000 the icon sits at 500 - 120 = 380, the lower line at 80 - 500 = -420, and the list is
    // 650 high.
    const float top = height / 2.f;
    iconUser = AddView(
        GameUserIconObject::Create(this, Constants::NONE_SET_USER_ID, IconType::PLAYER).At({0, top - ICON_DROP, 0}));
    labelName = AddLabel("name", LABEL_NAME_PARAM).At({0, top - NAME_DROP, 0});
    AddTitleDecos({MENU_DECO_X, top - MENU_DECO_DROP});
    AddDecoLines(width - LINE_MARGIN, top - TOP_LINE_DROP, BOTTOM_LINE_RISE - top);
    AddCloseButton(Vec3(width / 2, top, 0) - CommonNGUIButtonClose::OFFSET_POS, std::move(onClose));
    viewerScroll = AddView(CreateSheet(scrollPanelDepth, height - LIST_MARGIN));
    viewerScroll->SetPosition(LIST_POS);
    SetDepth(0);
}

void UserRecordDialog::SetUser(const std::string& userId) {
    // The sheet is refilled even if no profile is known, so the figures do not depend on the
    // heading.
    viewerScroll->SetData(userId);
    const GlobalData& global = GlobalData::instance();
    if (const auto profile = global.GetUserInfo(userId)) {
        iconUser->SetIcon(userId);
        labelName->SetText(profile->GetUserName(global.gameMode));
    }
}

void UserRecordDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    // The list's hits are switched along with the buttons, so it cannot be scrolled while the
    // dialog is disabled.
    viewerScroll->SetHitEnabled(enabled);
}

}  // namespace luminar
