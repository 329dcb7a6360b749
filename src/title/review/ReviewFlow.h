#pragma once

#include "title/TitleFlow.h"

namespace luminar {

class TitleReviewConfirmDialog;
class TitleWorkSheetConfirmDialog;
class TitleWorkSheetResultDialog;

/// The survey, which any answer is rewarded for, and the request for a review, which follows a yes.
class ReviewFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void Init() override;
    void StartState(State state) override;

private:
    /// As the server knows them.
    enum class Answer { YES = 1, NO = 2, LATER = 3 };

    void CreateDeveloperButton();
    Routine OnAnswerWorkSheet(Answer answer);
    Routine OnConfirmWorkSheetResult();
    Routine ConnectReviewBefor();
    Routine OnAnswerReview(Answer answer);
    Routine ConnectReview();
    /// An answer that the server has had before counts as taken.
    bool WasAnswerTaken() const;

    Ref<TitleWorkSheetConfirmDialog> dialogWorkSheetConfirm;
    Ref<TitleWorkSheetResultDialog> dialogWorkSheetResult;
    Ref<TitleReviewConfirmDialog> dialogReviewConfirm;
    Answer workSheetResult = Answer::NO;
    Answer reviewResult = Answer::NO;
};

}  // namespace luminar
