#pragma once

#include <vector>

#include "ui/screen/ScreenController.h"

namespace luminar {

class GameChatWinndow;
class InputObject;

/// Marks the nodes of the timing tests.
class TestObject final : public Component {};

/// A scene for trying the chat without a room, and for timing how fast nodes are made and destroyed.
class TestController final : public ScreenController {
public:
    static constexpr int CREATE_NUM = 10000;

    static Component& BuildScene() { return CreateScene<TestController>(); }

private:
    using Objects = std::vector<Ref<TestObject>>;

    void Start() override;
    void CreateChat(int depth);
    void CreateTimingTests(int depth);
    void OnSend(std::string message);

    void CreatePrefubs();
    void DeletePrefubs() { DestroyAll(objPrefubs); }
    void CreateAddComps();
    void DeleteAddComps() { DestroyAll(objAddComps); }
    static void DestroyAll(Objects& objects);
    void Measure(std::string_view name, void (TestController::*test)());

    Ref<GameChatWinndow> windowChat;
    Ref<InputObject> objInput;
    Ref<CommonNGUILabel> labelInfo;
    Objects objPrefubs;
    Objects objAddComps;
};

}  // namespace luminar
