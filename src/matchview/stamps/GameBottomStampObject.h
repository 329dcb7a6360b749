#pragma once

#include <string_view>

#include "core/StampType.h"
#include "ui/view/View.h"

namespace luminar {

class CommonNGUISprite;
class MeshView;

/// A tile of the bottom bar's stamp row: a block that turns over to show its picture. It takes taps only while it is
/// open, not cooling down and not locked.
class GameBottomStampObject final : public View<GameBottomStampObject> {
public:
    /// It starts closed.
    void Init(StampType newType, Callback<StampType> onClick);
    int SetDepth(int depth) override;

    StampType stampType() const { return type; }
    void SetStampType(StampType newType);
    void SetSpName(std::string_view spName);

    /// At once when `time` is 0.
    void Open(float time) { Turn(State::OPEN_ANIME, State::OPEN, time); }
    void Close(float time) { Turn(State::CLOSE_ANIME, State::CLOSE, time); }
    void CoolDown(bool cdFlg);
    void SetHitEnabled(bool enabled);

private:
    enum class State { CLOSE, CLOSE_ANIME, OPEN, OPEN_ANIME };

    void Turn(State during, State after, float time);
    void SetAngle(float angle);
    void SetState(State newState);
    void RefreshHit();

    Ref<CommonNGUISprite> spStamp;
    Ref<MeshView> model;
    StampType type = StampType::EMPTY;
    State state = State::CLOSE;
    bool coolingDown = false;
    bool locked = false;
};

}  // namespace luminar
