#pragma once

#include "match/MatchPart.h"

namespace luminar {

class CommonNGUILabel;
class GameColorViewer;
class GameRoomInAnimeObject;

/// The way into a game: the flight through the lounge's door and the toss for the colours, each of which a touch skips.
/// Both are seen through a camera of their own, which hands over to the board's at the end.
class Entrance final : public MatchPart {
public:
    using MatchPart::MatchPart;

    /// Leaves the view in front of the closed door.
    void CreateViews();

    /// Goes back in front of the closed door, puts the bars away and lets the music fade.
    void StandAtDoor();
    /// Opens the door and flies to the board; with `move90flg`, to straight above it.
    Routine FlyIn(bool move90flg);
    /// Spins the disc over the board and says who moves first. With EMPTY there is neither disc nor caption.
    Routine AnnounceColor(GridState color);
    /// Fades what the two above have left, and then `ShowBoard`.
    Routine Finish();
    /// Switches to the board's camera at once.
    void ShowBoard();

    /// Brings in the match's music a moment from now. With `equalCheck`, the same music simply goes on.
    void StartMusic(bool equalCheck = true);

private:
    void ShowFlight();
    Routine AwaitAnimation(float labelY);
    CommonNGUILabel& CreateRoomInAnimeSkipLabel(float y);

    Ref<GameRoomInAnimeObject> animeRoomIn;
    Ref<GameColorViewer> viewerColor;
};

}  // namespace luminar
