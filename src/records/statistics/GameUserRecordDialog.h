#pragma once

#include "records/statistics/RecordDialogSheet.h"
#include "records/statistics/UserRecordDialog.h"

namespace luminar {

/// The record that a tap on a player's icon opens during a match.
class GameUserRecordDialog final : public View<GameUserRecordDialog, UserRecordDialog> {
public:
    static constexpr int DIALOG_WIDTH = 660;
    static constexpr int DIALOG_HEIGHT = 640;

    void Init(int scrollPanelDepth, Action onClose, int addHeight) {
        InitRecord(DIALOG_WIDTH, DIALOG_HEIGHT + addHeight, scrollPanelDepth, std::move(onClose));
    }

private:
    RecordDialogSheet& CreateSheet(int scrollPanelDepth, int listHeight) override {
        return GameUserRecordScrollViewer::Create(this, scrollPanelDepth, listHeight);
    }
};

}  // namespace luminar
