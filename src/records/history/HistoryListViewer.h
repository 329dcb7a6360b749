#pragma once

#include "records/data/GameHistoryData.h"
#include "ui/lists/BaseScrollViewer.h"

namespace luminar {

class HistoryListContainer;

/// The recorded games, in the server's order. Locks change on the screen only, until the screen sends them.
class HistoryListViewer final : public View<HistoryListViewer, BaseScrollViewer> {
public:
    static constexpr int DEFAULT_HEIGHT = 570;

    void Init(int scrollPanelDepth, int listHeight);
    void Load();
    /// The changed locks, as "12_1,7_0"; empty when there are none.
    std::string GetFavoriteList() const;

    Callback<GameHistoryData::Data> onSelectHistory;
    /// The player has tried to lock one game more than he may.
    Action onTooManyLocks;

private:
    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
    void OnClickLockIcon(Ref<HistoryListContainer> row);
};

}  // namespace luminar
