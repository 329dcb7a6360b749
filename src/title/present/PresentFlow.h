#pragma once

#include "title/TitleFlow.h"

namespace luminar {

class AdMoviePresent;
class MessageWithLifeDialog;
class TitlePresentAdConfirmDialog;

/// The present tile: lives for watching a movie. The screen stays dimmed from the offer to the closing message.
class PresentFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void Init() override;
    void StartState(State state) override;

private:
    Routine OnClickView();
    Routine OnClickClose();
    Routine StartViewAdMovie();
    Routine StartShowMsgWithLifeDialog();

    Ref<TitlePresentAdConfirmDialog> dialogPresentAdConfirmDialog;
    Ref<MessageWithLifeDialog> dialogMessageWithLife;
    Ref<AdMoviePresent> present;
};

}  // namespace luminar
