/*
 * Decides at each showing whether a movie can be watched now, and explains why when it cannot.
 * Show tests the obstacles in order and stops at the first: a life-free event, enough lives
 * already, no movie ready, too little time since the last one. Each case passes a Layout and a
 * message to Arrange, which sets all the parts that vary, so that nothing lingers from an earlier
 * showing.
 */
#include "modes/lives/TitlePresentAdConfirmDialog.h"

#include "ads/AdManagerReversi.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "modes/data/PresentAdData.h"
#include "records/data/EventDataMaser.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

// The defaults describe a plain notice: the large window, the message at the centre, no lives and
// no view button. A case names only what differs.
struct TitlePresentAdConfirmDialog::Layout {
    Vec2 size{640, 500};
    Vec3 messagePos{0, 0, 0};
    /// None when the lives are not shown.
    Given<Vec3> lifePos;
    bool offersMovie = false;
};

namespace {

constexpr char LABEL_MSG_EVENT_FREE[] = "無料期間中は\nプレゼント動画は\n視聴出来ません。";
constexpr char LABEL_MSG_LIFE_MAX_FORMAT[] =
    "プレゼント動画は視聴できません\n\n\n\n\n\n{0}個以上のライフをお持ちの方は\nプレゼント動画を視聴できません。";
constexpr char LABEL_MSG_READY[] =
    "動画広告は準備中です。\n\nしばらくお待ち下さい。\n\n"
    "動画広告の在庫がない場合、\n一定時間経過することで\n在庫は補充されます。";
constexpr char LABEL_MSG_WAIT[] =
    "動画広告は連続で視聴出来ません。\n\nしばらくお待ち下さい。\n一定時間経過することで\n再度視聴することが出来ます。";
constexpr char LABEL_MSG_MOVE_OK_FORMAT[] =
    "★ライフプレゼント★\n\n広告をみてライフを回復しよう！\n無料の動画広告を最後まで見ると\nライフが{0}個回復します。";

constexpr Vec2 DIALOG_MIN_SIZE{540, 360};
constexpr Vec3 LABEL_MSG_POS_UP{0, 100, 0};
constexpr Vec3 LIFE_VIEWER_POS{0, 20, 0};
constexpr Vec3 LIFE_VIEWER_POS_2{0, -55, 0};
constexpr Vec3 BUTTON_VIEW_POS{0, -160, 0};

}  // namespace

void TitlePresentAdConfirmDialog::Init(Action onView, Action onClose) {
    CommonNGUIDialog::Init();
    // The position is provisional: Arrange moves the button once the window's size is known.
    buttonClose = AddCloseButton({0, 0, 0}, std::move(onClose));
    buttonView = AddButton("view", TextIndex::VIEW, BUTTON_VIEW_POS, std::move(onView));
    viewerLife = AddView(LifeViewer::CreateHidden(this, true));
    SetDepth(0);
}

void TitlePresentAdConfirmDialog::Show(float time) {
    const GlobalData& global = GlobalData::instance();
    const ServerConstantsData& constants = global.serverConstantsData;
    if (EventDataMaser::instanse().CheckLifeFreeEvent()) {
        Arrange({.size = DIALOG_MIN_SIZE}, LABEL_MSG_EVENT_FREE);
    } else if (global.nowLife >= constants.adMovieLimit) {
        // At a limit of 3, a player with 3 lives ends here and one with 2 goes on to the next
        // test.
        Arrange({.lifePos = LIFE_VIEWER_POS}, Format(LABEL_MSG_LIFE_MAX_FORMAT, constants.adMovieLimit));
    } else if (!AdManagerReversi::instance().IsReadyMovie()) {
        // The longest message: the small window would press its first line against the close mark.
        Arrange({}, LABEL_MSG_READY);
    } else if (!PresentAdData::instanse().CanTimeSpan()) {
        Arrange({}, LABEL_MSG_WAIT);
    } else {
        Arrange({.messagePos = LABEL_MSG_POS_UP, .lifePos = LIFE_VIEWER_POS_2, .offersMovie = true},
                Format(LABEL_MSG_MOVE_OK_FORMAT, constants.adMovieGiftNum));
    }
    // Called last, so that the dialog opens with its size and text already set.
    CommonNGUIDialog::Show(time);
}

void TitlePresentAdConfirmDialog::Arrange(const Layout& layout, std::string_view message) {
    SetSize(layout.size.x, layout.size.y);
    // Keeps the close button at the window's corner: half of 640 by 500 is (320, 250), half of 540
    // by 360 is (270, 180), each less the button's offset.
    buttonClose->SetPosition(Vec3{layout.size / 2.f, 0} - CommonNGUIButtonClose::OFFSET_POS);
    messageLabel().SetParam({.text = message, .pos = layout.messagePos});
    buttonView->SetActive(layout.offersMovie);
    viewerLife->SetActive(layout.lifePos.has_value());
    if (layout.lifePos) viewerLife->SetPosition(*layout.lifePos);
}

}  // namespace luminar
