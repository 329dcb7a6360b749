/*
 * Works a local friend game's rule panel by taps: its start button needs no life, hands over the
 * chosen time limit, and is out of reach under the help.
 */
#include "tests/modes/ReadyTest.h"

namespace luminar {

namespace {

constexpr Vec2 RULE_HELP{-246, -68};
constexpr Vec2 RULE_PREVIOUS{78, -68};
constexpr Vec2 RULE_START{0, -186};

using FriendReadyTest = ReadyTest;

TEST_F(FriendReadyTest, StartHandsOverTheChosenRulesAndNeedsNoLife) {
    global.nowLife = 0;
    Create(GameMode::LOCAL_FRIEND);
    Show();
    // Two steps back lead to the 20 seconds checked below.
    Touch(RULE_PREVIOUS);
    Touch(RULE_PREVIOUS);
    Touch(RULE_START);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(global.selectRuleSetData.TimeLimitSeconds(), 20);

    Hide();
    Show();
    Touch(RULE_HELP);
    Touch(RULE_START);
    EXPECT_EQ(starts, 1) << "the help covers the rules";
}

}  // namespace

}  // namespace luminar
