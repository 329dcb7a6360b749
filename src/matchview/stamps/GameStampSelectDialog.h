#pragma once

#include <vector>

#include "core/StampType.h"
#include "ui/dialogs/DialogOwner.h"

namespace luminar {

class GameStampSelectContainer;

/// All the stamps on one page. It only reports the choice: its owner sends the stamp and hides the picker.
class GameStampSelectDialog final : public DialogOwner<GameStampSelectDialog> {
public:
    void Init(Action onClose, Callback<StampType> onClickStamp);
    void SetHitEnable(bool enabled) override;
    Routine Show(float time = FADE_TIME) override;
    /// Does nothing to a picker that is not up.
    Routine Hide(float time = FADE_TIME) override;

private:
    std::vector<Ref<GameStampSelectContainer>> containers;
};

}  // namespace luminar
