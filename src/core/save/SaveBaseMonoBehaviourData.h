#pragma once

#include "core/save/SaveBaseData.h"
#include "platform/scene/Component.h"

namespace luminar {

/// A record that is also a component. It calls `OnInit` and `Load` itself, when it starts.
class SaveBaseMonoBehaviourData : public Component, public SaveBaseData {
protected:
    using SaveBaseData::SaveBaseData;
};

}  // namespace luminar
