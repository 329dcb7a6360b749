#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// A row of a settings dialog: a captioned plate with a help button, and room for a control on the right. Its parts
/// move with the row, while the dialog fades, orders and locks them.
class SettingBaseContainer : public ViewBase {
public:
    /// Which setting a row stands for, and what it is called.
    struct Caption {
        int id = 0;
        std::string title;
        std::string subTitle;
    };

    int id() const { return caption.id; }
    /// Shows a value without reporting it.
    virtual void SetValue(int /*value*/) {}

    Ref<CommonNGUIButtonBase> buttonHelp;

protected:
    /// `prefix` and the title name the row, and its parts in the dialog.
    void InitBase(CommonNGUIDialog& window, std::string_view prefix, Caption rowCaption);
    std::string Key(std::string_view suffix) const { return node().name + std::string(suffix); }
    /// Moves a part of the dialog to the same place on the row.
    template <class Part>
    Part& Adopt(Part& part) {
        part.node().SetParent(&node());
        return part;
    }
    CommonNGUIButton& AddButton(std::string_view suffix, TextIndex text, Vec3 pos, Action onClick);

    static constexpr float CONTROL_SCALE = 0.7f;
    Ref<CommonNGUIDialog> dialog;

private:
    Caption caption;
};

}  // namespace luminar
