#pragma once

#include "core/Enums.h"
#include "modes/ready/GameReadyBaseViewer.h"

namespace luminar {

class BrickBackground;
class GameReadyOfflineFriendInfoViewer;
class HelpInfoDialog;
class RuleSelectLocalDialog;

/// The ready screen of two players on one device, where they choose their rules. It costs no life.
class GameReadyOfflineFriendViewer final : public View<GameReadyOfflineFriendViewer, GameReadyBaseViewer> {
public:
    void Init(int panelBaseDepth) override;
    int SetDepth(int depth) override;
    void Show() override;
    void Hide() override;

private:
    void OnClickStart();
    void ShowHelp(HelpIndex helpIndex);

    Ref<BrickBackground> wall;
    Ref<GameReadyOfflineFriendInfoViewer> viewerInfo;
    Ref<LifeViewer2> viewerLife;
    Ref<Header> header;
    Ref<RuleSelectLocalDialog> dialogRuleSelectLocal;
    Ref<HelpInfoDialog> dialogHelp;
};

}  // namespace luminar
