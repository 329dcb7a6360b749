#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

class GameUserIconObject;

/// The plate above the statistics that says whose they are.
class UserRecordInfoViewer final : public View<UserRecordInfoViewer, InfoPanel> {
public:
    void Init();
    int SetDepth(int depth) override;
    void SetUser(std::string_view userId, std::string_view userName);

private:
    Ref<GameUserIconObject> objIcon;
    Ref<CommonNGUISprite> spNameBg;
    Ref<CommonNGUISprite> spNameText;
    Ref<CommonNGUILabel> labelName;
};

}  // namespace luminar
