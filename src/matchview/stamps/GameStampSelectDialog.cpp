/*
 * Lays the stamps out from a fixed grid and hands one click callback to every cell. Taps are off
 * while the picker fades in or out: Show locks the cells and has them unlocked when it ends, and
 * Hide locks them again.
 */
#include "matchview/stamps/GameStampSelectDialog.h"

#include "matchview/stamps/GameStampSelectContainer.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 720;
constexpr Vec3 BUTTON_CLOSE_POS{256, 302, 0};
constexpr LabelParam LABEL_MSG_PARAM{
    .text = "送信するスタンプを選んで下さい", .pivot = Pivot::CENTER, .pos = {0, 285, 0}, .size = 24};

constexpr Vec3 CONTAINER_BASE_POS{-200, 230, 0};
constexpr int CONTAINER_OFFSET_X = 100;
constexpr int CONTAINER_OFFSET_Y = -100;
constexpr int ROWS = 6;
constexpr int COLUMNS = 5;

using enum StampType;
constexpr StampType STAMP_GRID[ROWS][COLUMNS]{
    {HI, GET, ARIGATOUGOZAIMASHITA, EMPTY, ON_OFF},  //
    {YOROSIKU, ITADAKI, ARIGATOU, GOMENNE, BYEBYE},  //
    {GOOD, SURPRISE, EHHEN, PUNPUN, NIYARI},         //
    {CHU, DOKIDOKI, GANBARE, AHAHA, UEN},            //
    {SHOBON, GEGE, YABAI, MISSTTA, AWAWA},           //
    {CHICKEN, BIRD, CAT, DOG, COW},
};

}  // namespace

void GameStampSelectDialog::Init(Action onClose, Callback<StampType> onClickStamp) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    dialog->AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const StampType type = STAMP_GRID[row][column];
            // The place stays blank and later cells keep their column, so ON_OFF is still at x =
            // -200 + 4 * 100 = 200.
            if (type == EMPTY) continue;
            const Vec3 pos = CONTAINER_BASE_POS + Vec3(CONTAINER_OFFSET_X * column, CONTAINER_OFFSET_Y * row, 0);
            containers.emplace_back(
                dialog->AddView(GameStampSelectContainer::Create(dialog, type, onClickStamp).At(pos)));
        }
    }
    SetDepth(0);
}

void GameStampSelectDialog::SetHitEnable(bool enabled) {
    DialogOwner::SetHitEnable(enabled);
    // The cells have their own touch areas, so they are switched one by one besides the window's
    // own parts.
    for (GameStampSelectContainer& cell : containers) cell.SetHitEnable(enabled);
}

Routine GameStampSelectDialog::Show(float time) {
    SetHitEnable(false);
    // Set before the base starts to show, so that the end of the fade finds it. Without it the
    // cells would stay locked.
    dialog->onShowEnd = Bind(this, &GameStampSelectDialog::SetHitEnable, true);
    return DialogOwner::Show(time);
}

Routine GameStampSelectDialog::Hide(float time) {
    // Leaves before the lock, so a hidden picker is not touched.
    if (!active()) co_return;
    SetHitEnable(false);
    co_await DialogOwner::Hide(time);
}

}  // namespace luminar
