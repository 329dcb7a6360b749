#pragma once

#include "ui/screen/ScreenController.h"

namespace luminar {

class AIDebug;

/// A scene that runs `AIDebug`, shows its tallies and offers to write them to a file.
class AIDebugController final : public ScreenController {
public:
    static Component& BuildScene() { return CreateScene<AIDebugController>(); }

private:
    void Start() override { Run(Open()); }
    Routine Open();
    void OnClickOutput();

    Ref<AIDebug> harness;
    Ref<CommonNGUILabel> labelInfo;
};

}  // namespace luminar
