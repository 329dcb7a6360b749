#pragma once

#include "results/GameResultBaseViewer.h"

namespace luminar {

/// The result of two players on one device. It lies between them, so white has plates of his own, upside down.
class GameResultOfflineFriendViewer final : public View<GameResultOfflineFriendViewer, GameResultBaseViewer> {
public:
    void Init() override;

private:
    void SetStartView() override;
    Routine StartViewScore() override;
    Routine ShowTopObj(bool firstFlg) override;
    void HideTopObj() override;

    Ref<ResultObject> objEnemyResult;
    Ref<CommonNGUIButtonCircle> buttonBack;
};

}  // namespace luminar
