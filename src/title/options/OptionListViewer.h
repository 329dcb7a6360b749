#pragma once

#include "core/Enums.h"
#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

class OptionController;

/// The list of the options. Every change is saved, and takes effect, at once.
class OptionListViewer final : public View<OptionListViewer, BaseScrollViewer> {
public:
    /// On a screen 960 high.
    static constexpr int DEFAULT_HEIGHT = 570;

    /// Appends the developer's rows with `AddRow`. It is empty unless the developer tools are wired in.
    static Callback<OptionListViewer&, OptionController&>& addDeveloperRows();

    void Init(OptionController& controller, int scrollPanelDepth, int listHeight);

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }

    void AddSelectRows();
    void AddSwitchRows();
    void OnSelectCursor(int index);
    void OnSelectBgm(int index);
    void OnSelectSe(int index);
};

}  // namespace luminar
