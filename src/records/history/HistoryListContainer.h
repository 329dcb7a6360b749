#pragma once

#include "records/data/GameHistoryData.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A game in the history: when, in which mode, against whom and with what result, and its lock.
class HistoryListContainer final : public View<HistoryListContainer, BaseScrollContainer> {
public:
    static constexpr int SP_BG_HEIGHT = 140;

    void Init(const GameHistoryData::Data& entry, Callback<GameHistoryData::Data> onClick,
              Callback<Ref<HistoryListContainer>> onClickLockIcon);
    int height() const override { return SP_BG_HEIGHT; }

    /// The lock on the screen; the entry keeps the server's.
    bool favoriteFlag() const { return locked; }
    void SetFavorite(bool isLocked);
    const GameHistoryData::Data& entry() const { return gameHistoryData; }

private:
    void CreateHeading();
    void CreateOpponent();
    void CreateResult();

    GameHistoryData::Data gameHistoryData;
    bool locked = false;
    Ref<CommonNGUISprite> spBgTitleField;
    Ref<CommonNGUISprite> spLineDate;
    Ref<CommonNGUISprite> spLineMode;
    Ref<CommonNGUISprite> spDate;
    Ref<CommonNGUISprite> spMode;
    Ref<CommonNGUISprite> spNameFrame;
    Ref<CommonNGUISprite> spLock;
};

}  // namespace luminar
