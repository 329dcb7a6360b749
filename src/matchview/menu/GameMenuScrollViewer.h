#pragma once

#include "base/OrderedMap.h"
#include "matchview/menu/GameMenuContainer.h"
#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

/// The rows of the match's menu, each under a key.
class GameMenuScrollViewer final : public View<GameMenuScrollViewer, BaseScrollOnlyViewer> {
public:
    static constexpr int DEFAULT_HEIGHT = 340;

    void Init(int scrollPanelDepth, int listHeight);

    /// A key that is taken keeps its row. `withRePos` stacks the rows anew.
    void AddContainer(std::string_view key, GameMenuContainer& row, bool withRePos);
    GameMenuContainer* GetContainer(std::string_view key) const { return containers.ValueOr(key).get(); }
    void SetActiveContainer(std::string_view key, bool activeFlg, bool withRePos);

    void Show(float time);
    void Hide(float time);
    void SetHitEnable(bool enabled);

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }

    OrderedMap<std::string, Ref<GameMenuContainer>> containers;
};

}  // namespace luminar
