#pragma once

#include <optional>
#include <vector>

#include "debug/collection/DebugCollectionEditScrollViewer.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Lets a developer type how many pieces of each daily picture the player is to have. It only collects the edits: its
/// owner hides it and applies them.
class DebugCollectionEditDialog final : public View<DebugCollectionEditDialog, CommonNGUIDialog> {
public:
    using EditCollectionData = DebugCollectionEditScrollViewer::EditCollectionData;

    /// `scrollPanelDepth` must lie above the dialog's own panel. Both buttons call `onClose`.
    void Init(int scrollPanelDepth, Action onClose);
    /// Fills the rows from the record, and scrolls to the top.
    void SetData();
    void SetClickActionEnableAll(bool enabled) override;

    /// The changed rows; nothing when the dialog was left by its close button.
    std::optional<std::vector<EditCollectionData>> GetEditCollectionDataList() const;

private:
    Ref<DebugCollectionEditScrollViewer> viewerScroll;
    bool editFlag = false;
};

}  // namespace luminar
