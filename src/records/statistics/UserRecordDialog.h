#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class GameUserIconObject;
class RecordDialogSheet;

/// A user's icon and name over his online statistics. It asks the server nothing, and shows what is known already.
class UserRecordDialog : public CommonNGUIDialog {
public:
    /// Without a cached profile, the icon and the name stay as they were.
    void SetUser(const std::string& userId);

    void SetClickActionEnableAll(bool enabled) override;

protected:
    /// The list takes whatever height the window has beyond its heading, and the panel depths from `scrollPanelDepth`.
    void InitRecord(int width, int height, int scrollPanelDepth, Action onClose);
    /// The dialog's own sheet.
    virtual RecordDialogSheet& CreateSheet(int scrollPanelDepth, int listHeight) = 0;

private:
    Ref<GameUserIconObject> iconUser;
    Ref<CommonNGUILabel> labelName;
    Ref<RecordDialogSheet> viewerScroll;
};

}  // namespace luminar
