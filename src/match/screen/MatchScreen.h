#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "core/StampType.h"
#include "match/Match.h"
#include "matchview/stage/GameStage.h"
#include "matchview/technique/TechniqueBanners.h"

namespace luminar {

class ConnectDialog;
class ConnectJsonObject;
class FadeObject;
class GameBottomObject;
class GameChatWinndow;
class GameMenuButton;
class GameReadyManager;
class GameRecordHistoryViewer;
class GameResultManager;
class GameTopObject;
class GameUserIconObject;
class LoadAnimeObject;
class Panel;
class PlayerBar;
class ScreenController;

/// The lasting views of the match scene, and the small things that are done to several of them at once. Dialogs belong
/// to the parts that open them.
class MatchScreen final : public Object, public GameStage {
public:
    /// Where an icon waits until a bar takes it.
    static constexpr Vec3 ICON_OUT_POS{3000, 0, 0};

    /// What the bars report.
    struct BarActions {
        Action onMenu;
        Action onTimeUpTop;
        Action onTimeUpBottom;
        Callback<StampType> onStamp;
        /// Only a room with chat has these two.
        Callback<const std::string&> onChatInput;
        Action onChatClose;
    };

    /// The stage, the dimmer and the replay viewer: all that a recorded game needs.
    void CreateStage(const ScreenController& scene, CameraPosType cameraPosType);
    void CreateBars(GameMode gameMode, const BarActions& actions);
    /// Raises `panelDialog` over them, so make a dialog that has a panel of its own after this.
    void CreateReadyAndResult(GameMode gameMode);
    void CreateConnection();

    /// Parked off the screen, and filed in `dicGameUserIcon`.
    GameUserIconObject& CreateUserIcon(const std::string& userId, bool someNgOk = false);
    /// Null when the user has none yet.
    GameUserIconObject* GetUserIconObject(const std::string& userId) const;

    void ShowBars();
    void HideBars();
    /// The top bar takes the other colour. EMPTY hides both.
    void SetColors(GridState bottomColor);
    /// The bar of the player who has that colour.
    PlayerBar& BarOf(GridState color) const;
    /// By the bars' colours. A negative count is the board's.
    void UpdateGetNum(const Board& board, int blackNum = -1, int whiteNum = -1);
    /// The discs at rest, and their counts. Set the colours first.
    void ShowPosition(const Board& board);

    /// How much taller than 960 the design area is.
    static int AddHeight();
    /// The screen is too short for a banner.
    static bool flgSizeNoneViewAd();

    Ref<Panel> panelCenter;
    Ref<Panel> panelBottom;
    Ref<Panel> panelTop;
    Ref<Panel> panelDialog;
    Ref<FadeObject> fadeObj;
    Ref<GameRecordHistoryViewer> viewerRecordHistory;

    Ref<GameMenuButton> buttonGameMenu;
    Ref<GameTopObject> objTop;
    Ref<GameBottomObject> objBottom;
    /// Only in a room with chat.
    Ref<GameChatWinndow> windowChat;
    TechniqueBanners banners;
    OrderedMap<std::string, Ref<GameUserIconObject>> dicGameUserIcon;

    Ref<GameReadyManager> managerReady;
    Ref<GameResultManager> managerResult;

    /// These three only online.
    Ref<ConnectJsonObject> connectObject;
    Ref<ConnectDialog> dialogConnect;
    Ref<LoadAnimeObject> objLoad;
};

}  // namespace luminar
