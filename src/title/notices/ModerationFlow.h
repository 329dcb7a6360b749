#pragma once

#include "title/TitleFlow.h"

namespace luminar {

class TitleNgUserStateDialog;

/// Tells of a refused icon, then of a refused name, each once in a run.
class ModerationFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void Init() override;
    void StartState(State state) override;

private:
    void CheckNgUserInfo();

    Ref<TitleNgUserStateDialog> dialogTitleNgUserState;
};

}  // namespace luminar
