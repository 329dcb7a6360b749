#pragma once

#include <string_view>
#include <vector>

#include "ui/life/LifeViewer2.h"
#include "ui/lists/BaseScrollTab.h"
#include "ui/lists/ScrollList.h"

namespace luminar {

/// The framed list that fills a list screen, with tabs above it and the lives below it if wanted. It takes two panel
/// depths: one for the rows and the next for the frame. Derive through `View<T, BaseScrollViewer>`.
class BaseScrollViewer : public ScrollList {
public:
    void Init(int scrollPanelDepth);
    int SetDepth(int depth) override;

    /// `spTabTitleName` is a picture of the atlas "UI"; `onClick` is told the tab's index.
    void AddTab(std::string_view spTabTitleName, Callback<int> onClick);
    /// Tabs that would be too wide together are narrowed.
    void SetTabWidth(int wantedWidth);
    /// An index that no tab has leaves them all inactive.
    virtual void SetActiveTab(int index);
    void AddLifeViewer();

    int indexActiveTab = 0;
    std::vector<Ref<BaseScrollTab>> tabs;
    Ref<Panel> panelFrame;
    Ref<LifeViewer2> viewerLife;

protected:
    virtual int SetDepthContainerBg(int depth) { return ChainDepth(depth, spBg, spBgAdd, labelMsg); }
    virtual int SetDepthFrame(int depth);
    virtual int SetDepthLight(int depth) { return ChainDepth(depth, spFrameHightLight, spLeftLight, spRightLight); }

    int tabMaxWidth = 560;
    /// How far neighbouring tabs overlap.
    int tabOnPutWidth = 40;
    int tabWidth = BaseScrollTab::SP_BG_WIDTH_MIN;

    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUISprite> spFrame;
    Ref<CommonNGUISprite> spFrameTab;
    Ref<CommonNGUISprite> spFrameHightLight;
    Ref<CommonNGUISprite> spLeftLight;
    Ref<CommonNGUISprite> spRightLight;

private:
    void CreateField();
    void CreateFrame();
    int ExtraHalfHeight() const { return (height - SP_BG_DEFAULT_HEIGHT) / 2; }
};

}  // namespace luminar
