#pragma once

#include "debug/collection/DebugCollectionEditDialog.h"

namespace luminar {

class OptionController;

/// Opens the collection editor on the option screen, and carries its edits out: on the record, then on the server.
class CollectionEditing final : public Component {
public:
    explicit CollectionEditing(OptionController& screen) : screen(screen) {}

    void ShowDebugCollectionEditDialog();

private:
    using Edits = std::vector<DebugCollectionEditDialog::EditCollectionData>;

    Routine OnClose();
    Routine StartConnectDebugCollectionEdit(Edits dataList);

    OptionController& screen;
    Ref<DebugCollectionEditDialog> dialog;
};

}  // namespace luminar
