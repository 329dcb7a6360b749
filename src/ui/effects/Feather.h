#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class Template;

/// A feather that hangs in the air while it fades in, sways down, and goes out in a sparkle.
class Feather final : public Component {
public:
    static const Template PREFAB;

    /// It will end without its sparkle.
    void Delete() { isDelete = true; }

private:
    void Start() override { Run(Live()); }
    Routine Live();
    Routine Sparkle();

    bool isDelete = false;
};

}  // namespace luminar
