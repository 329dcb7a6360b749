#pragma once

#include "client/icons/GameUserIconObject.h"
#include "results/Score.h"
#include "ui/sound/SoundTypes.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {

class Template;

/// The two players' plates of a result screen, with the occupancy gauge, the stars and the marks between them. The
/// left one is "my" side.
class ResultObject final : public View<ResultObject> {
public:
    void Init();
    int SetDepth(int depth) override;

    /// Nothing counted, won or marked yet.
    void SetStartView();
    void SetColor(bool blackFlg);
    /// Chooses the marks that `ShowStar` and `ShowResult` bring out: the winner's flag or the draw, and the perfect
    /// mark that a game ending with one side bare earns.
    void SetMarks(WinnerType winnerType, bool perfect);
    void SetDraw();
    void SetWinnerMy();
    void SetWinnerEnemy();
    void FadeLight(float alpha, float time) { spFadeOnAdd->Fade(alpha, time); }

    Routine ShowOccupation(Score score);
    Routine ShowStar(int viewNum);
    /// Without `winnerAnime` the marks only fade in.
    Routine ShowResult(WinnerType winnerType, JingleType jingleType, bool winnerAnime);

    struct Plate {
        Ref<CommonNGUISprite> spInfoBg;
        Ref<GameUserIconObject> icon;
        Ref<CommonNGUISprite> spIconFrame;
        Ref<CommonNGUISprite> spResultDecoUnder;
        Ref<CommonNGUISprite> spResultDecoUpper;
        /// This side's part of the gauge.
        Ref<CommonNGUISprite> spColor;
        Ref<CommonNGUISprite> spResultBase;
        Ref<CommonNGUISprite> spResult;
        Ref<CommonNGUILabel> labelName;
        Ref<CommonNGUINumberLabel> numLabel;

        void SetComputer(NpcIconType iconType, std::string_view name) const;
    };
    Plate my;
    Plate enemy;

private:
    /// `side` is -1 for the left plate and 1 for the right.
    Plate CreatePlate(float side, Vec3 flagPos, Vec3 flagTextPos);
    void FillGauge(float myFill, float enemyFill);
    std::vector<Ref<CommonNGUISprite>> FlagSprites() const;
    Node& StartEffect(const Template& effect, Vec3 pos);
    Routine RaiseFlag(Vec3 pos);

    Ref<CommonNGUISprite> spFadeOnAdd;
    Ref<CommonNGUISprite> spColorCoverBg;
    Ref<CommonNGUISprite> spResultBoard;
    Ref<CommonNGUISprite> spColorCover;
    std::vector<Ref<CommonNGUISprite>> spStarBases;
    std::vector<Ref<CommonNGUISprite>> spStars;
    Ref<CommonNGUISprite> spDraw;
    Ref<CommonNGUISprite> spPerfect;
    Ref<CommonNGUINumberLabel> numLabelOccupation;
    /// Holds the running effects, so that none outlasts an interrupted result.
    Ref<Node> effects;
};

}  // namespace luminar
