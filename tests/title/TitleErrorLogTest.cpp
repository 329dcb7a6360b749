/*
 * Follows one logged error from Log::Error through the bug reporter to the log/error request that
 * the title sends on its way to WAIT. The server's answer is set first and the reporter is brought
 * up before the error is logged, so that it is there to catch it.
 */
#include "core/device/MyBugReporterManager.h"
#include "core/user/UserData.h"
#include "platform/scene/Scenes.h"
#include "tests/client/ClientTest.h"
#include "title/TitleController.h"
#include "title/data/TitleRequest.h"

namespace luminar {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class TitleErrorLogTest : public ClientTest {
protected:
    TitleErrorLogTest() {
        Scenes::Register(Constants::SCENE_NAME_TITLE, TitleController::BuildScene);
        for (const auto flag : {UserData::SaveType::CUSTOMER_CODE_FLG, UserData::SaveType::FIRST_VIEW_MODE_1P,
                                UserData::SaveType::FIRST_VIEW_MODE_VS}) {
            UserData::instance().SetParam(flag, true);
        }
        TitleRequest::instance().viewTitleFlg = false;
    }

    void AwaitInput() {
        ASSERT_TRUE(StepUntil([&] { return title->state() == TitleState::WAIT; }));
    }

    Ref<TitleController> title;
};

TEST_F(TitleErrorLogTest, AnErrorOfTheRunIsSentOnceTheTitleWaitsAndOnlyOnce) {
    // Nobody reads the answer, so a refusal must not bring the log back.
    Answer("log/error", Json(500));
    MyBugReporterManager::instance();
    Log::Error("the lamp went out");
    StepFrames(2);
    TakeErrors();

    Scenes::Load(Constants::SCENE_NAME_TITLE);
    StepFrames(2);
    title = Scenes::FindNode("TitleController")->Get<TitleController>();
    AwaitInput();
    // The stored log is gone by the first wait, even though the server answered with 500.
    EXPECT_FALSE(MyBugReporterManager::instance().ExistErrorLog());

    // Sends the title back to an earlier state so that it comes to WAIT a second time; the count
    // of requests must still be one.
    title->ChangeState(TitleState::CHECK_NG_USER_INFO);
    AwaitInput();
    StepSeconds(3);
    ASSERT_THAT(Asked("log/error"), SizeIs(1));
    EXPECT_THAT(*Asked("log/error")[0].Find("error"), HasSubstr("the lamp went out"));
}

}  // namespace
}  // namespace luminar
