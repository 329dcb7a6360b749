/*
 * Puts two separate trials on one screen. The chat half sends typed text both to a chat window and
 * to a speech bubble, with no exchange with other players. The timing half has four buttons that
 * all go through Measure, which runs one test and shows how long it took; the create tests fill
 * two lists that the delete tests empty.
 */
#include "debug/scenes/TestController.h"

#include <fmt/format.h>

#include "client/ConnectJsonObject.h"
#include "core/user/UserData.h"
#include "debug/DebugAdObject.h"
#include "debug/Stopwatch.h"
#include "debug/scenes/TextButton.h"
#include "matchview/chat/GameChatMessageObject.h"
#include "matchview/chat/GameChatWinndow.h"
#include "platform/Application.h"
#include "platform/scene/Template.h"
#include "ui/widgets/InputObject.h"

namespace luminar {
namespace {

constexpr int CHAT_ADD_HEIGHT = 200;
constexpr Vec3 INPUT_POS{0, 100, 0};
constexpr Vec3 BUTTON_CLEAR_POS{0, 200, 0};
constexpr Vec3 BUBBLE_POS{0, 300, 0};
constexpr int BUBBLE_DEPTH = 100;
constexpr LabelParam LABEL_INFO_PARAM{.pos = {0, 355, 0}, .size = 24, .width = 600};
constexpr int TEST_TEXT_SIZE = 17;

// Adds the same single component as CreateAddComps does, so the two ways of making a node can be
// compared.
const Template PREFUB_TEST("Prefabs/Test/TestObject", [](Node& node) { node.Add<TestObject>(); });

}  // namespace

void TestController::Start() {
    const int depth = CreateBrickBackground();
    DebugAdObject::CreateObject(panelTop);
    // Not awaited, so the scene is built and uncovered without waiting for the list.
    ConnectJsonObject::CreateObject(panelCenter).Init(ConnectType::GET_NG_WORD_LIST).Connect(false);
    CreateChat(depth);
    CreateTimingTests(depth);
    Run(Uncover());
}

void TestController::CreateChat(int depth) {
    windowChat = GameChatWinndow::Create(panelDialog, panelDialog->depth + 1, nullptr, [] {}, CHAT_ADD_HEIGHT);
    windowChat->SetDepth(0);
    objInput = InputObject::Create(panelCenter, 500, 35, LabelParam{}, Bind(this, &TestController::OnSend))
                   .At(INPUT_POS)
                   .AtDepth(depth);
    // Binds to the window itself, which therefore has to be made before this button.
    CreateTextButton(panelCenter, "クリア", BUTTON_CLEAR_POS,
                     Bind(windowChat.get(), &GameChatWinndow::ClearChatMessage), depth);
}

void TestController::CreateTimingTests(int depth) {
    labelInfo = CommonNGUILabel::Create(panelCenter, LABEL_INFO_PARAM).AtDepth(depth);
    // The button keeps `name` as a view, so it must outlive the button, as the string literals
    // below do.
    const auto add = [&](std::string_view name, Vec3 pos, void (TestController::*test)()) {
        CreateTextButton(panelCenter, name, pos, Bind(this, &TestController::Measure, name, test), depth,
                         TEST_TEXT_SIZE);
    };
    add("Create Prefub", {-215, 285, 0}, &TestController::CreatePrefubs);
    add("Delete Prefub", {-215, 200, 0}, &TestController::DeletePrefubs);
    add("Create AddComp", {215, 285, 0}, &TestController::CreateAddComps);
    add("Delete AddComp", {215, 200, 0}, &TestController::DeleteAddComps);
}

void TestController::OnSend(std::string message) {
    windowChat->AddChatMessage({UserData::OwnId(), message});
    objInput->SetValue("");
    // Next(2) gives 0 or 1, so about half the bubbles get the flag.
    const bool flgBottom = Application::random().Next(2) == 0;
    GameChatMessageObject::Create(panelCenter, message, BUBBLE_POS, flgBottom).AtDepth(BUBBLE_DEPTH).StartAnime();
}

void TestController::CreatePrefubs() {
    // Each press adds another CREATE_NUM nodes: two presses without a delete leave 20000.
    for (int i = 0; i < CREATE_NUM; ++i) objPrefubs.emplace_back(PREFUB_TEST.Instantiate(&node()).Get<TestObject>());
}

void TestController::CreateAddComps() {
    for (int i = 0; i < CREATE_NUM; ++i) objAddComps.emplace_back(node().CreateChildWith<TestObject>("TestObject"));
}

void TestController::DestroyAll(Objects& objects) {
    for (const auto& object : objects) object->node().Destroy();
    // Emptied so that a second press does not destroy the same nodes again; it then measures an
    // empty loop.
    objects.clear();
}

void TestController::Measure(std::string_view name, void (TestController::*test)()) {
    // Starts counting when constructed, so it must stand before the test. The time is read before
    // the label is changed, which keeps that change out of the result.
    const Stopwatch stopwatch;
    (this->*test)();
    labelInfo->SetText(fmt::format("{} time:{:.4f}", name, stopwatch.ElapsedSeconds()));
}

}  // namespace luminar
