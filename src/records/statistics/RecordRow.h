#pragma once

#include "core/Enums.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A line of a sheet of statistics: a strip, on which a derived row writes a section's name or a figure.
class RecordRow : public BaseScrollContainer {
public:
    static constexpr int SP_BG_HEIGHT = 60;
    /// From one row to the next.
    static constexpr int PITCH = 54;
    /// Of the strips in a dialog, and on the record screen.
    static constexpr int DIALOG_STRIP_WIDTH = 560;
    static constexpr int SCREEN_STRIP_WIDTH = 600;

    int height() const override { return SP_BG_HEIGHT; }

protected:
    void InitStrip(std::string_view spName, int stripWidth);
};

/// A section's name in a record dialog.
class RecordDialogHeading : public RecordRow {
public:
    void Init(GameMode gameMode);
};

/// A figure in a record dialog. The row stays while the dialog shows one user after another; its value changes.
class RecordDialogFigure : public RecordRow {
public:
    void Init(std::string_view title);
    void SetValue(std::string_view strVal);

private:
    Ref<CommonNGUILabel> labelValue;
};

/// The rows of the dialog that opens during a match, and of the one that opens from the ranking.
class GameUserRecordScrollTitleContainer final : public View<GameUserRecordScrollTitleContainer, RecordDialogHeading> {
};
class GameUserRecordScrollContainer final : public View<GameUserRecordScrollContainer, RecordDialogFigure> {};
class RankingUserRecordScrollTitleContainer final
    : public View<RankingUserRecordScrollTitleContainer, RecordDialogHeading> {};
class RankingUserRecordScrollContainer final : public View<RankingUserRecordScrollContainer, RecordDialogFigure> {};

/// A section's name on the record screen, in both languages.
class UserRecordTitleContainer final : public View<UserRecordTitleContainer, RecordRow> {
public:
    void Init(GameMode gameMode);
};

/// A figure on the record screen.
class UserRecordListContainer final : public View<UserRecordListContainer, RecordRow> {
public:
    void Init(std::string_view recordTitle, std::string_view recordValue);
};

}  // namespace luminar
