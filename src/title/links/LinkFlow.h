#pragma once

#include <map>

#include "title/TitleFlow.h"

namespace luminar {

/// The tiles that lead out of the game, each behind a question, and the one that leads to the account transfer.
class LinkFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void Init() override;
    void StartState(State state) override;

private:
    template <class Dialog>
    void AddLink(State state, Action follow);

    std::map<State, Ref<CommonNGUIDialog>> dialogs;
};

}  // namespace luminar
