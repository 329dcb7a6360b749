#pragma once

#include "match/Match.h"
#include "match/data/GameState.h"
#include "platform/scene/Component.h"

namespace luminar {

class MatchScreen;
struct OnlinePlay;

/// The game controller as its parts see it.
class MatchHost {
public:
    virtual Match& match() = 0;
    virtual MatchScreen& screen() = 0;
    /// Only in the online modes.
    virtual OnlinePlay& online() = 0;

    virtual GameState state() const = 0;
    /// A change that leads out of the turns first stops whatever the turn was doing: its animation, its countdown, its
    /// messages and the computer.
    virtual void ChangeState(GameState nextState) = 0;
    /// Stops the turn likewise, and the frame step with it, for an offline game that is dropped without a result.
    virtual void AbandonGame() = 0;

    virtual void OnClickResultNext() = 0;
    virtual void OnClickResultRetry() = 0;
    virtual void OnClickResultBack() = 0;
    /// Reads `Match::playCount` anew from the player's statistics.
    virtual void SetPlayCount() = 0;

protected:
    ~MatchHost() = default;
};

/// PLAYER_START to AI_END.
constexpr bool IsTurnState(GameState state) {
    return state >= GameState::PLAYER_START && state <= GameState::AI_END;
}

/// One of the game controller's jobs. Every part is a component on the controller's node: it hosts its own routines,
/// and all of them go together, so they may hold plain references to one another.
class MatchPart : public Component {
public:
    explicit MatchPart(MatchHost& host) : host(host), match(host.match()), screen(host.screen()) {}

protected:
    MatchHost& host;
    Match& match;
    MatchScreen& screen;
};

}  // namespace luminar
