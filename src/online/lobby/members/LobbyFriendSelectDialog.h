#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class LobbyFriendSelectListViewer;

/// Lets the player choose which friends may enter the room he is about to open: one at least. The choice lasts until
/// `UpdateList`.
class LobbyFriendSelectDialog final : public View<LobbyFriendSelectDialog, CommonNGUIDialog> {
public:
    void Init(int scrollPanelDepth, Action onDecision, Action onCancel);
    void UpdateList();
    std::vector<std::string> GetSelectUserIds() const;

    void SetClickActionEnableAll(bool enabled) override;

private:
    void AddSmallButton(std::string_view key, TextIndex text, Vec3 pos, Action onClick);
    void OnChangeIconSelect();
    void UpdateDecisionButton();

    Ref<LobbyFriendSelectListViewer> viewerList;
    Ref<CommonNGUIButton> buttonDecision;
    Ref<CommonNGUINumberLabel> numlabelSelectNum;
    Ref<CommonNGUINumberLabel> numlabelSelectMax;
};

}  // namespace luminar
