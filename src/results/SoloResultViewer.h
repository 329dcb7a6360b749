#pragma once

#include "results/GameResultBaseViewer.h"

namespace luminar {

struct PlayStatistics;

/// What the results of games against the computer share: the opponent's level under his name, the rule for who has
/// won, and the offer to share a win.
class SoloResultViewer : public GameResultBaseViewer {
public:
    void Init() override;

protected:
    /// Decides by the discs; the player who retired has lost.
    void SetStartView() override;
    /// A game that was given up before the second move does not count as played.
    bool IsPlayed() const { return outcome.turn >= 2; }
    /// Keeps this game's stars and occupancy where they beat those of `record`.
    void RaiseBest(PlayStatistics& record) const;
    /// Shows a heart go, unless this loss is free. The arcade pauses before a heart only; the daily result pauses
    /// after its message whether a heart goes or not.
    Routine UseLife(bool pauseAlways = false);
    /// The last steps, once the game has been reported. `occasion` begins the sentence that boasts of a win.
    Routine Finish(std::string occasion);
    virtual void SetButton() = 0;

    Ref<CommonNGUIButtonCircle> buttonBack;

private:
    void SetNPCInfo();

    Ref<CommonNGUILabel> labelEnemyLv;
};

}  // namespace luminar
