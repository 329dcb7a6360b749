#pragma once

#include <array>
#include <optional>

#include "core/Enums.h"
#include "matchview/replay/Replay.h"
#include "matchview/technique/TechniqueBanners.h"
#include "ui/widgets/CommonNGUIArrowObject.h"

namespace luminar {

class CommonNGUIButtonCircle;
class CommonNGUILabel;
class CommonNGUINumberLabel;
class GameBoardObject;

/// Steps through a finished game on the board: arrows, a move counter, both sides' disc counts and the moves' names.
class GameRecordHistoryViewer final : public View<GameRecordHistoryViewer> {
public:
    /// Where a side's disc and its count lie.
    struct ScorePlace {
        Vec3 disc;
        Vec3 count;
    };

    void Init(NodeOf topRoot, NodeOf centerRoot, NodeOf bottomRoot);
    int SetDepth(int depth) override;

    /// Replays a copy of a game that `boardView` shows at its end. `firstTurn` is 0 when the bottom side played black.
    void SetData(const Board& board, GameBoardObject& boardView, int firstTurn);
    /// Shows the start of a recorded game. False when the text is not a legal game: there are no moves to step through.
    bool SetData(std::string_view kifu, GameBoardObject& boardView, int firstTurn);
    void SetPos(GameMode gameMode);

    void Show();
    void Hide();
    void SetHitEnable(bool enabled);
    void SetBackAction(Action action) { onBackAction = std::move(action); }

    /// Runs when the back button has hidden the viewer.
    Action onBackAction;

private:
    /// A side's disc with its count on it.
    struct Score {
        Ref<CommonNGUISprite> spStoneColor;
        Ref<CommonNGUINumberLabel> numlabelGetStoneNum;
        GridState color = GridState::BLACK;

        void SetPosition(const ScorePlace& place) const;
        void SetColor(GridState newColor);
    };

    void CreateArrows(Node& objRoot);
    void Load(Replay game, GameBoardObject& boardView, int firstTurn);
    void SetStepInfo();
    void ShowPosition();

    void OnClickBack();
    void OnClickArrowOneStep(ArrowType type);
    void OnClickArrowStartEnd(ArrowType type);
    void recordHistoryMoveon();
    void recordHistoryBack();
    /// At once, without animation.
    void recordHistoryStart();
    void recordHistoryEnd();

    bool CanGo(ArrowType type) const;
    TechniqueBanners::PosType SideOf(int turn) const;
    Node& RootOf(TechniqueBanners::PosType side) const;
    TechniqueBanners::Name NameOf(int turn) const;
    TechniqueBanners::Name NamePushedOutBy(int turn) const;

    std::optional<Replay> replay;
    Ref<GameBoardObject> gameBoardObject;
    TechniqueBanners banners;

    Ref<Node> objTopRoot;
    Ref<Node> objBottomRoot;
    Ref<CommonNGUISprite> spStepBg;
    Ref<CommonNGUILabel> labelStep;
    std::array<Ref<CommonNGUIArrowObject>, 4> arrows;
    std::array<Ref<CommonNGUILabel>, 4> arrowLabels;
    Ref<CommonNGUIButtonCircle> buttonCheckBack;
    Ref<GameTechniqueInfoDialog> dialogTechniqInfo;
    Score scoreBottom;
    Score scoreTop;
};

}  // namespace luminar
