#pragma once

#include "core/GlobalData.h"
#include "modes/ready/GameReadyManager.h"
#include "tests/ui/KitTest.h"

namespace luminar {

/// A ready screen worked by taps, for a player with three lives on 10 January 2025.
class ReadyTest : public KitTest {
protected:
    /// On the dialog that presents the opponent.
    static constexpr Vec2 START{0, -350};
    static constexpr Vec2 COLOR{180, -350};
    static constexpr Vec2 PREVIOUS{-275, -50};
    static constexpr Vec2 NEXT{275, -50};

    ReadyTest() {
        global.serverTime = DateTime::From(2025, 1, 10);
        global.serverConstantsData.lifeRecoveryMax = 5;
        global.nowLife = 3;
        global.lifeRecoveryTime = GlobalData::LifeClock();
    }

    void Create(GameMode mode) {
        screen = GameReadyManager::Create(panel, 10, GameReadyManager::ViewTypeOf(mode));
        screen->SetGameController({.onReady = Counting(starts), .onCollection = Counting(collectionVisits)});
    }

    void Show() {
        screen->Show();
        StepSeconds(0.5);
    }

    /// Also taps the introduction away.
    void Open(GameMode mode) {
        Create(mode);
        Show();
        Touch({0, 0});
    }

    void Hide() {
        screen->Hide();
        ASSERT_TRUE(StepUntil([this] { return screen->isViewEnd(); }, 1));
    }

    /// Taps, and lets dialogs come and go.
    void Touch(Vec2 point) {
        Tap(point);
        StepSeconds(0.8);
    }

    bool Sees(std::string_view part) const {
        return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
    }

    GlobalData& global = GlobalData::instance();
    Ref<GameReadyManager> screen;
    int starts = 0;
    int collectionVisits = 0;
};

}  // namespace luminar
