#pragma once

#include <string>
#include <vector>

#include "core/user/UserRecord.h"
#include "modes/ready/GameReadyBaseViewer.h"
#include "ui/buttons/TextIndex.h"
#include "ui/sound/SoundTypes.h"

namespace luminar {

class CommonNGUIButtonBottom;
class CommonNGUIDialog;
class FadeObject;
class ItemPurchaserManager;
class MessageScrollPanel;
class OpponentDialog;
enum class ArrowType;

/// What the ladder and the calendar have in common: the player picks a computer opponent on a board, sees him in a
/// dialog, and needs a life to start.
class SoloReadyViewer : public GameReadyBaseViewer {
public:
    void Show() override;
    void Hide() override;
    /// Touches come on only while the screen waits for the player's choice.
    void SetHitEnable(bool enabled) override;

protected:
    void CreateFrame(int panelBaseDepth, Header::CaptionType caption, const std::vector<std::string>& hints);
    CommonNGUIButtonBottom& CreateBottomButton(TextIndex text, SeType sound, Vec3 pos, Action onClick);
    /// Takes a dialog that was made in `panelDialog`.
    void SetOpponentDialog(OpponentDialog& dialog);
    int SetDepthFrame(int depth);

    virtual void ShowBoard() = 0;
    virtual void HideBoard() = 0;
    virtual void SetBoardHitEnable(bool enabled) = 0;
    /// Tells or celebrates whatever there is. The player may choose when it ends.
    virtual Routine Greet() = 0;
    virtual void OnClickArrowConfirmDialog(ArrowType arrowType) = 0;
    /// Whether an answer of the server has made the player's choice void, so that he must choose anew.
    virtual bool IsBoardOutdated() const { return false; }
    /// The player has a life, and the game is about to start.
    virtual void OnStartGame() {}

    /// True once a run, for a player who has never played this mode.
    static bool TakeFirstView(UserRecord::DATA_TYPE mode);
    Routine ShowIntroduction(std::string message);
    Routine ShowMessage(std::string message, int width, int height);
    void OpenOpponentDialog();

    Ref<Node> panelDialog;

private:
    enum class State { NONE, GREET, WAIT, CONFIRM, HIDE };

    void ChangeState(State next);
    Routine Open();
    void CloseOpponentDialog();
    Routine OnClickStart();
    void OnClickClose();
    void OnFinishPurchase();

    Ref<Header> header;
    Ref<CommonNGUIButtonBottom> buttonBack;
    Ref<LifeViewer2> viewerLife;
    Ref<MessageScrollPanel> panelScrollMsg;
    Ref<FadeObject> fadeObj;
    Ref<OpponentDialog> dialogOpponent;
    Ref<CommonNGUIDialog> dialogMsg;
    Ref<ItemPurchaserManager> itemPurchaserManager;
    RoutineHandle opening;
    State state = State::NONE;
};

}  // namespace luminar
