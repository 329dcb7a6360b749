#pragma once

#include "core/util/TimeChecker.h"
#include "match/online/OnlinePlay.h"

namespace luminar {

/// After an online game: the winner and the spectators stay for the next, and whoever has not won leaves the room.
class OnlineEnd final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void UpdateViewResultOnline();
    Routine StartEndOnlineGame();
    Routine StartLeaveRoom();

    /// Ends the realtime connection, and forgets the room.
    Routine ConnectLeavePhotonRoom();
    /// Tells the game server, which takes a life for a game that was not won.
    Routine ConnectLeaveRoom();

private:
    /// The numbers are the server's.
    enum class Result { NONE, WIN, LOSS, DRAW };

    std::string WinnerId() const;
    bool AwaitOthers();
    void Stay(const std::string& winnerId);

    Result onlineGameResult = Result::NONE;
    std::optional<TimeChecker> timecheckerOnlineResultWait;
};

}  // namespace luminar
