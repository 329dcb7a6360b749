#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class ConnectJsonObject;
class RankingEventSelectDialog;

/// What the running contest is about, and the player's team in a field. A tap on the field lets him choose another.
class RankingEventInfoDialog final : public View<RankingEventInfoDialog, CommonNGUIDialog> {
public:
    void Init(Action onClose);
    void SetData(int contestId);

private:
    Routine OpenSelection();
    void OnCloseSelection(std::optional<int> selectConstId);

    int eventId = 0;
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUILabel> labelInfo;
    Ref<CommonNGUILabel> labelSelect;
    /// These two stand beside this dialog, which is inactive while they work.
    Ref<RankingEventSelectDialog> rankingEventSelectDialog;
    Ref<ConnectJsonObject> connectObject;
};

}  // namespace luminar
