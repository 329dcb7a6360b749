#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

struct ProgressData;
struct StartData;

/// From the room's door to the first turn of an online game. The master makes the game; the other battle player asks
/// him for its start data, and whoever comes in later for its progress data.
class OnlineStart final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    Routine StartSetRoomOnline();
    /// CONNECT_GAME_START: tells the server, and enters SET_DATA.
    Routine StartConnectGameStart();
    void StartSetData();
    void UpdateSetData();
    Routine StartViewColorOnline();

    /// Publishes the controller's state to the room.
    void SendPlayerCustomProperties();
    /// Seats the player and the computer for an interrupted game that is finished without the room.
    void SetInitOnlineBreakData();

private:
    void Proceed(GameState from, GameState to);
    void AskMaster();
    void MakeGame();
    void TakeGame();

    void BeginGame(const StartData& start);
    void SetProgressData(const ProgressData& progress);
    void SetGame(const StartData& start);
    void RememberOpponent();
    void ShowColors();

    /// The actor whom this device has asked for the game's data, or 0.
    int askedMaster = 0;
};

}  // namespace luminar
