#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before the browser opens the maker's page.
class TitleVelmoraConfirmDialog final : public View<TitleVelmoraConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
