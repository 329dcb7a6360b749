#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "core/Enums.h"
#include "records/statistics/RecordRow.h"
#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

/// The sheet of online statistics in a record dialog. Its rows are made once, and each user's figures fill them.
class RecordDialogSheet : public BaseScrollOnlyViewer {
public:
    void Init(int scrollPanelDepth, int listHeight);
    /// The user's figures, from the top of the sheet.
    void SetData(const std::string& userId);

    void SetAlpha(float alpha);
    void Fade(float alpha, float time);

protected:
    virtual void AddTitleRow(GameMode gameMode) = 0;
    virtual RecordDialogFigure& AddFigureRow(std::string_view title) = 0;

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }

    /// The figures' rows by their keys.
    OrderedMap<std::string, Ref<RecordDialogFigure>> containers;
};

/// A sheet made of the rows of one dialog.
template <class TitleRow, class FigureRow>
class RecordDialogSheetOf : public RecordDialogSheet {
protected:
    void AddTitleRow(GameMode gameMode) override { AddRow<TitleRow>(gameMode); }
    RecordDialogFigure& AddFigureRow(std::string_view title) override { return AddRow<FigureRow>(title); }
};

/// The sheet of the dialog that opens during a match.
class GameUserRecordScrollViewer final
    : public View<GameUserRecordScrollViewer,
                  RecordDialogSheetOf<GameUserRecordScrollTitleContainer, GameUserRecordScrollContainer>> {};

/// The sheet of the dialog that opens from the ranking.
class RankingUserRecordScrollViewer final
    : public View<RankingUserRecordScrollViewer,
                  RecordDialogSheetOf<RankingUserRecordScrollTitleContainer, RankingUserRecordScrollContainer>> {};

}  // namespace luminar
