#pragma once

#include "matchview/menu/GameMenuScrollViewer.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// The menu of a match: the mode and the time limit, over a list of rows that its owner makes.
///
///     menu.AddContainer("help", GameMenuOneButtonContainer::Create(menu, "ヘルプ", "HELP", …));
class GameMenuDialog final : public View<GameMenuDialog, CommonNGUIDialog> {
public:
    static GameMenuDialog& CreateGameMenuDialog(NodeOf parent, bool active) { return CreateObject(parent, active); }

    /// `addHeight` is how much taller than 960 the screen is.
    void Init(int scrollPanelDepth, Action onClose, GameMode gameMode, int ruleLimitIndex, int addHeight);
    void SetRuleLimitIndex(int ruleLimitIndex);

    void AddContainer(std::string_view key, GameMenuContainer& row, bool withRePos = false) {
        viewerScroll->AddContainer(key, row, withRePos);
    }
    /// Null when there is no such row under that key.
    template <class Row = GameMenuContainer>
    Row* GetContainer(std::string_view key) const {
        return dynamic_cast<Row*>(viewerScroll->GetContainer(key));
    }
    void SetActiveContainer(std::string_view key, bool activeFlg, bool withRePos = false) {
        viewerScroll->SetActiveContainer(key, activeFlg, withRePos);
    }
    void Refresh() { viewerScroll->RefreshContainer(); }
    void SetScrollPanelDepth(int depth) { viewerScroll->SetScrollPanelDepth(depth); }
    void ResetPositionWithScroll() { viewerScroll->ResetPositionWithScroll(); }

    void SetClickActionEnableAll(bool enabled) override;
    int SetDepth(int depth) override;
    void Show(float time = FADE_TIME) override;
    void Hide(float time = FADE_TIME) override;

private:
    Ref<GameMenuScrollViewer> viewerScroll;
};

}  // namespace luminar
