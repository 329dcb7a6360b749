/*
 * Shows a full sheet as one scrolling column, a title row for each section followed by its
 * figures.
 */
#include "records/statistics/UserRecordListViewer.h"

#include "platform/widgets/RowGrid.h"
#include "records/statistics/RecordRow.h"
#include "records/statistics/RecordSheet.h"

namespace luminar {

void UserRecordListViewer::Init(int scrollPanelDepth, int listHeight) {
    height = listHeight;
    BaseScrollViewer::Init(scrollPanelDepth);
}

void UserRecordListViewer::SetGridSize() {
    // The pitch is 6 less than a strip's height of 60, so neighbouring strips overlap slightly.
    grid->cellSize = {width, RecordRow::PITCH};
}

void UserRecordListViewer::SetData(const std::string& userId) {
    // Old rows go first, so a second call replaces the sheet instead of extending it.
    ClearRows();
    for (const RecordSection& section : MakeFullSheet(userId)) {
        AddRow<UserRecordTitleContainer>(section.gameMode);
        for (const RecordSection::Line& line : section.lines) AddRow<UserRecordListContainer>(line.title, line.value);
    }
    LayOutRows();
}

}  // namespace luminar
