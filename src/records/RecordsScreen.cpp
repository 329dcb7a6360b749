/*
 * Sets up the background, header, dialogs, back button and request object around a record screen's
 * own content, and holds a failed request's message until it is tapped.
 */
#include "records/RecordsScreen.h"

#include "core/util/UIMyAnchor.h"
#include "title/data/TitleRequest.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

int RecordsScreen::CreateSetting(Header::CaptionType caption, Action onBack) {
    const int depth = CreateBrickBackground();
    CreateHeader(caption);
    CreateDimmer();
    CreateMessageDialog();
    buttonBack = CreateBackButton(std::move(onBack));
    connectObject = ConnectJsonObject::CreateObject(panelDialog);
    SoundManager::instance().PlayBgm(BgmType::ALL);
    return depth;
}

Vec3 RecordsScreen::ListPos(float y) {
    return {0, y + UIMyAnchor::GetAnchorCentorGap(true), 0};
}

// The message is taken by value because the routine is suspended until the tap, when a referenced
// string might be gone.
Routine RecordsScreen::ShowConnectError(std::string message) {
    fadeObj->Dim();
    co_await dialogCommon->AwaitTap(std::move(message));
    TitleRequest::instance().viewTitleFlg = true;
}

}  // namespace luminar
