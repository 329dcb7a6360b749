#pragma once

#include <string_view>

#include "client/ConnectType.h"
#include "client/RequestForm.h"
#include "platform/scene/Component.h"

namespace luminar {

class OptionController;
class OptionListViewer;

/// The rows at the end of the options with which a developer changes the player's records without playing. Their
/// messages do not wait for the server.
class DeveloperRows final : public Component {
public:
    static void AddTo(OptionListViewer& list, OptionController& screen);

    DeveloperRows(OptionListViewer& list, OptionController& screen) : list(list), screen(screen) {}

private:
    void AddProgressRows();
    void AddProfileRows();
    void AddResetRows();
    void AddAdvertRows();
    void AddFlagRows();
    /// An empty `message` is not shown.
    void AddRow(std::string_view text, std::string_view message, Action action);

    void Send(ConnectType type, const RequestForm& fields = {});
    Routine StartDebugAllGetDailyCollection();
    Routine DebugShowInterstitial();

    OptionListViewer& list;
    OptionController& screen;
};

}  // namespace luminar
