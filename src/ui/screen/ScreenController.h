#pragma once

#include <string>
#include <typeinfo>

#include "platform/widgets/Panel.h"
#include "ui/dialogs/CommonNGUIDialog.h"
#include "ui/dialogs/DialogOwner.h"
#include "ui/screen/FadeObject.h"
#include "ui/screen/Header.h"

namespace luminar {

class CommonNGUIButtonBottom;

/// The base of a scene's controller: the four panels, and what every screen does with them. The screen is under the
/// transition cover when the controller starts.
///
///     Component& BuildOptionScene() { return ScreenController::CreateScene<OptionController>(); }
class ScreenController : public Component {
public:
    /// Within `panelDialog`.
    static constexpr int DIALOG_DEPTH = 100;

    /// The canvas with its panels, and a `T` to control them.
    template <class T>
    static T& CreateScene() {
        T& controller = Node::CreateRoot(ClassName(typeid(T))).template Add<T>();
        controller.CreatePanels();
        return controller;
    }

    /// At depths 0, 20, 30 and 40. The bottom and the top one have their origin on that edge of the design area.
    Ref<Panel> panelCenter;
    Ref<Panel> panelBottom;
    Ref<Panel> panelTop;
    Ref<Panel> panelDialog;

    Ref<Header> header;
    Ref<FadeObject> fadeObj;
    Ref<CommonNGUIDialog> dialogCommon;

protected:
    void OnWake() override;

    /// The brick wall, its shading and the shadow along the bottom, from depth 0. Returns the next free depth.
    int CreateBrickBackground();
    /// Shown at once.
    void CreateHeader(Header::CaptionType caption);
    /// On the left of the bottom bar.
    CommonNGUIButtonBottom& CreateBackButton(Action onClick);
    /// At depth 0 of `panelDialog`.
    void CreateDimmer();
    /// `dialogCommon`, hidden.
    void CreateMessageDialog(Vec3 pos = {0, 0, 0}, int depth = DIALOG_DEPTH);

    /// Fade the transition cover off the finished screen, and over it before leaving.
    static Routine Uncover();
    static Routine Cover();

    /// Dims the screen and shows a dialog; hides it and undims. Both end when the dialog has come or gone.
    Routine OpenDialog(Ref<CommonNGUIDialog> dialog);
    Routine CloseDialog(Ref<CommonNGUIDialog> dialog);
    Routine OpenDialog(Ref<DialogOwnerBase> dialog);
    Routine CloseDialog(Ref<DialogOwnerBase> dialog);
    /// Opens `dialogCommon` with a message, waits for the tap and closes it.
    Routine ShowMessage(std::string message, int width = CommonNGUIDialog::DEFAULT_WIDTH,
                        int height = CommonNGUIDialog::DEFAULT_HEIGHT);
    /// The same, but ends as the message starts to go.
    Routine AwaitMessageTap(std::string message, int width = CommonNGUIDialog::DEFAULT_WIDTH,
                            int height = CommonNGUIDialog::DEFAULT_HEIGHT);

private:
    void CreatePanels();
};

}  // namespace luminar
