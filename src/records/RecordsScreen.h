#pragma once

#include "client/ConnectJsonObject.h"
#include "core/util/ReversiUtil.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

/// What the history, the record and the ranking screen share: their setting, a request object, and the way out when a
/// request fails.
class RecordsScreen : public ScreenController {
protected:
    /// Everything but the screen's content, and the music. Returns the first free depth of `panelCenter`.
    int CreateSetting(Header::CaptionType caption, Action onBack);

    /// A taller screen gives all its extra height to the list.
    static int ExtraHeight() { return ReversiUtil::GetAdjustHeightDiff(true, false); }
    /// The place of a list, and of what stands above one, whose height on the lowest screen is `y`.
    static Vec3 ListPos(float y);
    static Vec3 AboveList(float x, float y) {
        return ListPos(y) + Vec3(x, ReversiUtil::GetAdjustHeightDiff(true, true), 0);
    }

    /// Shows the message until it is tapped, and has the title open at its logo. The caller then leaves for it.
    Routine ShowConnectError(std::string message);

    Ref<CommonNGUIButtonBottom> buttonBack;
    Ref<ConnectJsonObject> connectObject;
};

}  // namespace luminar
