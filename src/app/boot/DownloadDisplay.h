#pragma once

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The percentage at the foot of the boot screen, and the plate that appears behind it when there is a download.
class DownloadDisplay final : public View<DownloadDisplay> {
public:
    void Init();

    void ShowPlate();
    /// Nothing to do counts as all done.
    void SetProgress(int done, int total);
    void HideProgress() { downloadLabel->SetActive(false); }

private:
    Ref<CommonNGUISprite> downloadTextSp;
    Ref<CommonNGUISprite> downloadBgSp;
    Ref<CommonNGUILabel> downloadLabel;
};

}  // namespace luminar
