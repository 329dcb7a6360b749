/*
 * Gives the shared record dialog the size and the kind of sheet used for the ranking.
 */
#pragma once

#include "records/statistics/RecordDialogSheet.h"
#include "records/statistics/UserRecordDialog.h"

namespace luminar {

/// The record that a tap on a ranked player opens.
class RankingUserRecordDialog final : public View<RankingUserRecordDialog, UserRecordDialog> {
public:
    static constexpr int DIALOG_WIDTH = 680;
    static constexpr int DIALOG_HEIGHT = 800;

    void Init(int scrollPanelDepth, Action onClose, int addHeight) {
        // `addHeight` stretches the dialog only downwards or upwards in size, never in width: 100
        // makes it 680 by 900.
        InitRecord(DIALOG_WIDTH, DIALOG_HEIGHT + addHeight, scrollPanelDepth, std::move(onClose));
    }

private:
    // The base dialog obtains its sheet through this override, so the sheet's type is decided here
    // alone.
    RecordDialogSheet& CreateSheet(int scrollPanelDepth, int listHeight) override {
        return RankingUserRecordScrollViewer::Create(this, scrollPanelDepth, listHeight);
    }
};

}  // namespace luminar
