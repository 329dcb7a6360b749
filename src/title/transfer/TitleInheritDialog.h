#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class HelpConfirmDialog;
class InheritConfirmDialog;
class InheritInputDialog;

/// Offers both sides of an account transfer: reading one's own code, and entering another. It gives way to the dialog
/// of the choice, and never comes back from there.
class TitleInheritDialog final : public View<TitleInheritDialog, CommonNGUIDialog> {
public:
    void Init();
    /// What closing any of the dialogs does. It is to call `Hide`.
    void SetClickActionBack(const Action& onAction);
    /// Hides whichever of the dialogs is up.
    void Hide(float time = FADE_TIME) override;

private:
    template <class Dialog>
    Dialog& AddChoice(std::string_view key, TextIndex text, Vec3 pos);
    void AddPlate(const std::string& key, std::string_view caption, float y);
    void GiveWayTo(Ref<CommonNGUIDialog> next);

    Ref<InheritConfirmDialog> inheritConfirmDialog;
    Ref<InheritInputDialog> inheritInputDialog;
    Ref<HelpConfirmDialog> helpConfirmDialog;
};

}  // namespace luminar
