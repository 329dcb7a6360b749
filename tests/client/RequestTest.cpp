/*
 * Drives ConnectJsonObject through whole requests: sending, silent retries, the retry question,
 * reading the answer and the finish callback. A test scripts the answers by path, starts a
 * request, steps game time until isDone or for a fixed span, and then compares the response code,
 * the dialogs and what the server was asked. Answers and recorded requests belong to the fixture
 * and outlive Restart, so counts add up over several boots. The later tests cover what sends
 * requests by itself: returning to the game, booting and error reports.
 */
#include "app/SceneTable.h"
#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "client/ResumeObject.h"
#include "client/TransitionController.h"
#include "core/device/MyBugReporterManager.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "platform/Clock.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Widget.h"
#include "tests/client/ClientTest.h"
#include "tests/support/Certificate.h"
#include "ui/dialogs/CommonNGUIDialog.h"
#include "ui/dialogs/ConnectErrorDialog.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::SizeIs;

/// The dialogs that are up on and below a node and say that.
int CountShown(const Node& node, std::string_view message) {
    const CommonNGUIDialog* dialog = node.Get<CommonNGUIDialog>();
    // A node without the dialog counts zero but its children are still searched, so a notice is
    // found at any depth. A hidden one does not count.
    int count = dialog && node.activeInTree() && Contains(dialog->GetMessage(), message) ? 1 : 0;
    for (const Node* child : node.children()) count += CountShown(*child, message);
    return count;
}

class RequestTest : public ClientTest {
protected:
    // Starts with a comma because Json puts it straight after the "system" member.
    static constexpr char PLAYER[] = R"(,"user_data":{"id":7})";

    void Finish(const ConnectJsonObject& request) {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // it still run.
        ASSERT_TRUE(StepUntil([&] { return request.isDone; }));
    }

    void Boot() {
        // The scripted answers must be in place before this call, since the boot scene sends its
        // requests while the wait below runs.
        Restart();
        RegisterScenes();
        Scenes::Load("Boot");
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Transition"; }, 3));
    }

    /// The retry question once it has appeared, or null.
    ConnectErrorDialog* Question() {
        // Searches for the node afresh on each call, so no pointer is kept to a dialog that has
        // gone in the meantime.
        const auto shown = []() -> ConnectErrorDialog* {
            const Node* node = Scenes::FindNode("ConnectErrorDialog");
            ConnectErrorDialog* question = node ? node->Get<ConnectErrorDialog>() : nullptr;
            return question && question->viewFlg() ? question : nullptr;
        };
        if (!StepUntil([&] { return shown() != nullptr; }, 2)) return nullptr;
        // The question has to be still up a moment after it appeared; the second lookup gives null
        // if it is not.
        StepSeconds(0.4);
        return shown();
    }

    void AnswerBoot() {
        // Calling this again replaces any refusal scripted for these paths, which is how a later
        // boot is made to succeed.
        Answer("create/top", Json(200, PLAYER));
        for (const char* path : {"boot/top", "challenge/load", "daily/load", "collection/load", "mission/load",
                                 "trcode/top", "word/ngmst"})
            Answer(path, Json(200));
    }
};

TEST_F(RequestTest, TheFinishCallbackSeesTheAnswerAndMayStartTheNextRequest) {
    Answer("create/top", Json(200, std::string(R"(,"game_record":{"daily_all":{"win":3}})") + PLAYER));
    Answer("user/cname", Json(204));
    ConnectJsonObject& request = ConnectJsonObject::CreateObject();
    // The name lives inside the callback and is read after Init has set the request up anew, so
    // the callback must stay alive while it runs. Forty characters are more than a std::string
    // usually holds without the heap, where a sanitizer would notice a freed one.
    request.Request(ConnectType::CREATE_USER, {}, [&request, name = std::string(40, 'n')] {
        request.Init(ConnectType::CHANGE_NAME).SetTypeFormData(CSK_NAME, name).Connect();
    });
    Finish(request);

    // The first request carries no user id or token yet. The second has both, taken from the first
    // answer, which shows that the answer is stored before the callback runs.
    EXPECT_THAT(Asked("create/top").at(0).fields,
                ElementsAre(Key("appid"), Key("appver"), Key("os"), Key("osver"), Key("device"), Key("cver"),
                            Key("mstver"), Key("resver"), Key("tc")));
    EXPECT_THAT(
        Asked("user/cname").at(0).fields,
        testing::IsSupersetOf(server::NamedValues{{"userid", "7"}, {"token", "key"}, {"name", std::string(40, 'n')}}));
    EXPECT_EQ(UserRecord::instanse().GetData("7", UserRecord::DATA_TYPE::DAILY).win, 3);
    EXPECT_EQ(request.responseCode, ResponseCode::ERROR_NAME_NG);
    EXPECT_TRUE(request.errorFlg);
}

TEST_F(RequestTest, AnAnswerThatCannotBeUsedStillEndsTheRequest) {
    // What is no JSON at all has a code of its own; JSON with a missing or misshapen value is the
    // common error. Maintenance of type 0 ends the request, unlike type 1 in the next test.
    const std::pair<std::string, ResponseCode> cases[] = {
        {"<html>", ResponseCode::ERROR_NONE_DEFINED},
        {R"({"system":{}})", ResponseCode::ERROR_COMMON},
        {R"({"system":{"response":200,"date":"soon"}})", ResponseCode::ERROR_COMMON},
        {Json(200, R"(,"life_data":{"life_current":"many"})"), ResponseCode::ERROR_COMMON},
        {Json(900, R"(,"maintenance":{"type":0})"), ResponseCode::ERROR_MAINTENANCE},
    };
    ConnectJsonObject& request = ConnectJsonObject::CreateObject();
    for (const auto& [body, code] : cases) {
        Answer("resume/top", body);
        request.Request(ConnectType::RESUME);
        Finish(request);
        EXPECT_EQ(request.responseCode, code) << body;
        EXPECT_TRUE(request.errorFlg) << body;
    }
}

TEST_F(RequestTest, AFinalAnswerShowsItsNoticeAndNeverEnds) {
    const std::pair<std::string, std::string> cases[] = {
        {Json(210), "他の端末に引き継がれたため"},
        {Json(900, R"(,"maintenance":{"type":1,"body":"closed\r\ntoday"})"), "closed\ntoday"},
    };
    for (const auto& [body, message] : cases) {
        Answer("resume/top", body);
        Node& panel = Node::CreateRoot("Panel");
        ConnectJsonObject& request = ConnectJsonObject::CreateObject(panel);
        request.Request(ConnectType::RESUME, {}, [] { ADD_FAILURE() << "the game went on"; });
        // A fixed span rather than Finish, because isDone stays false after a final answer and
        // waiting for it would fail.
        StepSeconds(1);
        ASSERT_TRUE(panel.GetBelow<CommonNGUIDialog>());
        EXPECT_THAT(panel.GetBelow<CommonNGUIDialog>()->GetMessage(), HasSubstr(message));
        EXPECT_FALSE(request.isDone);
        panel.Destroy();  // with its notice, as when the scene changes
        StepFrames();
    }
}

TEST_F(RequestTest, AFinalNoticeThatIsUpIsNotShownAgainByAnotherAnswer) {
    Answer("resume/top", Json(901));
    Node& screen = Node::CreateRoot("Screen");
    // The two requests hang in different places, so the count below has to go through all roots to
    // find a second notice.
    ConnectJsonObject::CreateObject(screen).Request(ConnectType::RESUME);
    StepSeconds(1);
    ConnectJsonObject::CreateObject().Request(ConnectType::RESUME);
    StepSeconds(1);
    int notices = 0;
    for (const Node* root : Scenes::Roots()) notices += CountShown(*root, "新しいバージョン");
    EXPECT_EQ(notices, 1);
}

TEST_F(RequestTest, WhatAFinalAnswerSaysBesideItsNoticeIsKept) {
    ConnectJsonObject& request = ConnectJsonObject::CreateObject();
    Answer("resume/top",
           Json(900, R"(,"maintenance":{"type":0,"start":"2026-06-15 12:00:00","end":"2026-06-15 14:30:00"})"));
    request.Request(ConnectType::RESUME);
    Finish(request);
    ASSERT_TRUE(request.maintenanceEnd);
    EXPECT_EQ(request.maintenanceEnd->ToString(), "2026-06-15 14:30:00");
    EXPECT_EQ(request.maintenanceStart->ToString(), "2026-06-15 12:00:00");

    Answer("resume/top", Json(901, R"(,"update_app":{"ver_app_text":"1.4.0"})"));
    request.Request(ConnectType::RESUME);
    // Unlike the maintenance answer above, this one is final and never sets isDone, so time is
    // stepped instead.
    StepSeconds(1);
    EXPECT_EQ(request.updateAppText, "1.4.0");
    EXPECT_TRUE(request.maintenanceEnd) << "an answer that does not say it leaves it";
}

TEST_F(RequestTest, SilentRetriesComeASecondApartAndThenFail) {
    ConnectJsonObject& request = ConnectJsonObject::CreateObject();
    // No question, two retries: one request and two more make three. The two waits of a second
    // give the 2.2 seconds expected below, within 0.2.
    request.Init(ConnectType::RESUME).Connect(false, 2);
    Finish(request);
    EXPECT_THAT(Asked("resume/top"), SizeIs(3));
    EXPECT_NEAR(Clock::GameTime(), 2.2, 0.2);
    EXPECT_EQ(request.responseCode, ResponseCode::ERROR_COMMON);
}

TEST_F(RequestTest, TheQuestionComesAfterTheSilentRetriesAndEachYesSendsOnceMore) {
    ConnectJsonObject& request = ConnectJsonObject::CreateObject();
    request.Init(ConnectType::RESUME).Connect(true, 1);
    ConnectErrorDialog* question = Question();
    ASSERT_TRUE(question);
    EXPECT_THAT(Asked("resume/top"), SizeIs(2));
    Tap(question->buttonYes->node().GetBelow<Widget>()->CanvasRect().Centre());
    // Longer than the second between silent retries, so a further silent one would show up as a
    // fourth request. The count is 1 + 1 silent + 1 for the yes.
    StepSeconds(1.2);
    EXPECT_THAT(Asked("resume/top"), SizeIs(3));
    EXPECT_TRUE(Question()) << "asked again at once";
    EXPECT_FALSE(request.isDone);
}

TEST_F(RequestTest, AServerThatCannotBeReachedIsNamedInTheLogWithTheReason) {
    const std::string certificate = WriteCertificate(profile.path() / "server.pem");
    server::Router router;
    router.Add("/index.php/", [](const server::Request&) { return server::Response::Ok("text/plain", Json(200)); });
    const server::HttpServer tls({.tlsCertificateFile = certificate, .tlsKeyFile = certificate}, std::move(router));
    std::mutex mutex;
    std::vector<std::string> warnings;
    // Declared after the mutex and the list it writes to, so it is destroyed before them.
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        if (level == Log::Level::WARNING && text.find("server") != text.npos) warnings.emplace_back(text);
    });
    // One complete run per call: the options are read at Restart, so they are set before it. The
    // exchange empties the list, and each result holds just the warnings of its own run.
    const auto send = [&](const std::string& serverUrl, const Path& trusted) {
        options.serverUrl = serverUrl;
        options.caFile = trusted;
        Restart();
        ConnectJsonObject& request = ConnectJsonObject::CreateObject();
        request.Init(ConnectType::RESUME).Connect(false, 0);
        Finish(request);
        const std::scoped_lock lock(mutex);
        return std::pair(request.responseCode, std::exchange(warnings, {}));
    };

    const std::string address = fmt::format("https://localhost:{}", tls.port());
    EXPECT_EQ(send(address, certificate), std::pair(ResponseCode::SUCCESS, std::vector<std::string>{}));
    EXPECT_THAT(send(address, ""), testing::Pair(ResponseCode::ERROR_COMMON,
                                                 ElementsAre(testing::AllOf(HasSubstr("the game server"),
                                                                            HasSubstr(address + "/index.php/"),
                                                                            HasSubstr("self-signed certificate")))));
    // Same server and same trusted certificate, but addressed by number instead of as localhost:
    // the connection is still warned about.
    EXPECT_THAT(send(fmt::format("https://127.0.0.1:{}", tls.port()), certificate).second,
                ElementsAre(HasSubstr("127.0.0.1")));
}

TEST_F(RequestTest, TheLogIsToldNoSecret) {
    // The level is there to show that harmless fields keep their value in the log.
    const RequestForm form{{CSK_TOKEN, "secret"}, {CSK_APP_ID, "secret"}, {CSK_CODE, "secret"}, {CSK_LEVEL, 12}};
    EXPECT_THAT(form.Describe(), testing::AllOf(HasSubstr("level: 12"), Not(HasSubstr("secret"))));
}

TEST_F(RequestTest, ComingBackIsReportedOnceAndOnlyAfterBoot) {
    Answer("resume/top", Json(200));
    const auto leaveAndReturn = [&] {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
    };
    ResumeObject::instance().Init();
    // No scene has been left yet, so the return goes unreported. Setting prevScene below stands
    // for a finished boot.
    leaveAndReturn();
    StepFrames(5);
    EXPECT_THAT(Asked("resume/top"), SizeIs(0));

    TransitionController::route().prevScene = "Boot";
    // Both returns happen before a frame is stepped, and together they make one request.
    leaveAndReturn();
    leaveAndReturn();
    StepFrames(5);
    EXPECT_THAT(Asked("resume/top"), SizeIs(1));
}

TEST_F(RequestTest, ProgressIsFetchedAtEveryBootUntilItHasCome) {
    AnswerBoot();
    Answer("challenge/load", Json(410));
    Answer("mission/load", Json(410));
    Boot();
    AnswerBoot();
    Boot();
    Boot();
    // Over three boots the player is created once. A refused load (410) is repeated at the second
    // boot and, once answered, left out of the third, while "daily/load" is asked for each time.
    EXPECT_THAT(Asked("create/top"), SizeIs(1));
    EXPECT_THAT(Asked("challenge/load"), SizeIs(2));
    EXPECT_THAT(Asked("mission/load"), SizeIs(2));
    EXPECT_THAT(Asked("daily/load"), SizeIs(3));
}

TEST_F(RequestTest, AnErrorLogWaitsForTheRegistrationAndIsSentOnce) {
    AnswerBoot();
    Answer("log/error", Json(200));
    // Has to exist before the error is logged, or there would be nobody to note it down.
    MyBugReporterManager::instance();
    Log::Error("the lamp went out");
    StepFrames(2);
    TakeErrors();

    // The player is created during this boot, so the report is held back; it survives the restart
    // and goes out with the next one. The third boot shows that it is not sent twice.
    Boot();
    EXPECT_THAT(Asked("log/error"), SizeIs(0));
    Boot();
    Boot();
    ASSERT_THAT(Asked("log/error"), SizeIs(1));
    EXPECT_THAT(*Asked("log/error")[0].Find("error"), HasSubstr("the lamp went out"));
}

}  // namespace
}  // namespace luminar
