#pragma once

#include "ui/view/View.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

class GameUserIconObject;

/// The plate above the statistics that says whose they are. Its light falls over the icon and the name as well.
class UserRecordInfoViewer final : public View<UserRecordInfoViewer> {
public:
    void Init();
    int SetDepth(int depth) override;
    void SetUser(std::string_view userId, std::string_view userName);

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<GameUserIconObject> objIcon;
    Ref<CommonNGUISprite> spNameBg;
    Ref<CommonNGUISprite> spNameText;
    Ref<CommonNGUILabel> labelName;
};

}  // namespace luminar
