#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

enum class ItemPurchaserDialogType { RETRY_LIFE_ONE, RETRY_LIFE_TWO, GAME_START };

/// Says that the player lacks lives, and offers some for a movie if the server gives any.
class ItemPurchaserDialog final : public View<ItemPurchaserDialog, CommonNGUIDialog> {
public:
    void Init(ItemPurchaserDialogType type, Action onAdMovie, Action onBack);
};

}  // namespace luminar
