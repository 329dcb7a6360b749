#pragma once

#include <deque>
#include <vector>

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// Five hearts, with the time to the next one or the lives beyond the cap below them. Between the server's answers it
/// counts recovered lives itself. It runs from `Fade(1, …)` or `ViewUpdate` until `Fade(0, …)`.
class LifeViewer final : public View<LifeViewer> {
public:
    static constexpr int VIEW_LIFE_NUM = 5;

    void Init(bool createBg);
    int SetDepth(int depth) override;
    void SetAlpha(float alpha);
    void Fade(float end, float time);

    /// Shows the present lives at once, and keeps running.
    void ViewUpdate();
    /// One step of the clock; with `animeFlag`, recovered hearts light up one by one.
    void UpdataRecoveryTime(bool animeFlag);
    /// Shows one life being spent, ahead of the server's word.
    Routine UseLifeAnimetion();

    /// Makes the next frame catch up with the server's count, as if an answer had just come.
    bool forcedServerUpdataFlag = false;

private:
    void Step() override;
    void InitDisplay();
    void InitLife();
    void CountDown(bool animeFlag);
    void StopClock(std::string_view info);
    void ShowOverLife(int count);
    RoutineHandle Animate(Routine animation);
    void StopAnimations();
    bool IsAnimating() const;

    Routine UpadtaLife();
    Routine RecoveryLifeAnimetionList();
    Routine useLifeAnimetionList();
    Routine PutOut(int heart);
    Routine useAddLifeAnimetion();

    Ref<CommonNGUISprite> spBg;
    std::vector<Ref<CommonNGUISprite>> spLifeBases;
    std::vector<Ref<CommonNGUISprite>> spLifes;
    Ref<CommonNGUILabel> labelInfo;
    Ref<CommonNGUILabel> labelOverLife;

    /// The lives held when this bar last looked.
    int countedLives = 0;
    /// The lives beyond the cap, as they are shown.
    int localAddLifeNumber = 0;
    /// The hearts that wait to light up, and to go out.
    std::deque<int> recoveryAnimeObjectList;
    std::deque<int> useAnimeObjectList;
    std::vector<RoutineHandle> animations;
    bool updataFlag = true;
    bool drawFlag = false;
};

}  // namespace luminar
