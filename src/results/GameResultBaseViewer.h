#pragma once

#include "client/ConnectJsonObject.h"
#include "results/GameResultParams.h"
#include "results/ResultButtons.h"
#include "results/ResultObject.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

class ItemPurchaserManager;
class ResultWipe;

/// What all result screens have: the wipe over the board, the plates, a message under the player's hearts, the
/// buttons and the request that reports the game. Each mode's viewer chains these steps in `StartViewScore`.
class GameResultBaseViewer : public ViewBase {
public:
    enum class State { START_VIEW_SCORE, WAIT_VIEW_SCORE, END_VIEW_SCORE, END };

    virtual void Init();
    int SetDepth(int depth) override;
    void Show(GameOutcome ended);
    void Hide();
    /// It has handed control back, or has never had it.
    bool viewEndFlg() const { return handedBack; }

    GameResultActions controllerGame;
    GameSetUp setUp;

protected:
    static constexpr char LABEL_MSG_WIN_LIFE[] = "勝利したのでライフは消費されません";
    static constexpr char LABEL_MSG_FREE_PLAY_LIFE[] = "無料期間のためライフは消費されません";
    static constexpr char LABEL_MSG_LOSE_LIFE[] = "勝利しないとライフが消費されます";
    /// How long the parts take to make way for the board, and to come back.
    static constexpr float QUICK_TIME = 0.2f;

    /// Says whose the plates are and who has won, with `SetColor` and `SetWinner`. An override calls it first.
    virtual void SetStartView();
    /// Tells the result, reports it and offers the buttons.
    virtual Routine StartViewScore() = 0;
    virtual Routine StartEnd();
    /// The plates come in, slowly the first time, and go out.
    virtual Routine ShowTopObj(bool firstFlg);
    virtual void HideTopObj();
    virtual void HideMainButton() { buttons->HideMainButton({}); }
    /// What is left to do for a retry once the player is known to have a life.
    virtual void Retry() { HandBack(controllerGame.onRetry); }

    void SetColor(bool isBlack);
    void SetWinner(WinnerType winner, bool perfect);
    /// From the left plate's side.
    Score score() const;
    bool won() const { return winnerType == WinnerType::MY; }

    /// The wipe and, while it closes, the plates.
    Routine ShowPlates();
    /// The gauge, then the stars.
    Routine ShowScore();
    /// The music, the flag and the jingle.
    Routine ShowResult();
    /// Under the hearts, which appear with it.
    Routine ShowMsg(std::string msg);
    /// Everything leaves at once.
    void HideAll(bool quickFlg);
    /// The wipe, the plates and the message leave; the buttons stay where they are.
    void HideAllButButtons(bool quickFlg);
    static Routine SlideIn(Ref<Node> mover, Ref<ResultObject> plates, Vec3 pos, bool firstFlg);
    static void SlideOut(NodeOf mover, ResultObject& plates, Vec3 pos);
    static void PlayResultBgm();

    /// The fields that every report has, for a game that ended with `reported`, between those of a viewer's own that
    /// each report puts elsewhere: `head`, the player's colour, the discs, the moves and the time, `middle`, the
    /// result, `tail`, and the history if there is one. The play count is a viewer's, as its place differs too.
    RequestForm ReportForm(Score reported, const RequestForm& head, const RequestForm& middle = {},
                           const RequestForm& tail = {}) const;
    static bool IsLifeFree();

    /// Makes the screen that offers lives, which `OnClickRetry` needs.
    void CreateItemPurchaser();
    void OnClickRetry();
    /// Ends the wait for the player with one of the match's actions.
    void HandBack(Action action);

    GameOutcome outcome;
    State state = State::END;
    WinnerType winnerType = WinnerType::NONE;
    /// The left plate is black's.
    bool blackFlg = true;

    Ref<ResultWipe> wipe;
    /// Carries the plates, and whatever slides in with them.
    Ref<Node> objTopRoot;
    Ref<ResultObject> objResult;
    Ref<LifeViewer> viewerLife;
    Ref<ResultButtons> buttons;
    Ref<CommonNGUIButtonCircle> buttonRetry;
    Ref<ConnectJsonObject> connectObject;
    /// A viewer's own parts, which are drawn between the common ones and the buttons.
    std::vector<Ref<ViewBase>> ownParts;

private:
    Routine PlayScore();
    /// The message, if there is one, and the hearts, if this screen has them.
    void ShowCentor();
    void HideCentor();
    Routine ChangeViewResult2Board();
    Routine ChangeViewBoard2Result();

    Ref<CommonNGUILabel> labelMsg;
    Ref<ItemPurchaserManager> itemPurchaserManager;
    bool handedBack = true;
};

}  // namespace luminar
