#pragma once

#include <vector>

#include "collection/data/CollectionRequest.h"
#include "ui/lists/BaseScrollViewer.h"
#include "ui/widgets/CommonNGUIArrowObject.h"

namespace luminar {

class CommonNGUIButtonBottom;

/// The list of the collection: the built-in and mission pictures on one page, or the daily ones, twelve to a page.
/// Every row is built once; turning a page only changes which are active.
class CollectionListViewer final : public View<CollectionListViewer, BaseScrollViewer> {
public:
    using PageType = CollectionRequest::PageType;

    static constexpr int ONE_PAGE_MAX = 12;
    static constexpr int DEFAULT_HEIGHT = 530;

    struct Actions {
        Action onBack;
        /// Is told the id of the tapped row's picture.
        Callback<int> onSelect;
        Callback<PageType> onChangePage;
    };

    void Init(int scrollPanelDepth, int listHeight, PageType firstType, Actions screenActions);
    void SetPageType(PageType type);
    void SetHitEnable(bool enabled);
    void Show();
    void Hide();

    /// The player has seen the missions' badges.
    bool deleteCollectionNewFlg = false;

private:
    using Page = std::vector<Ref<BaseScrollContainer>>;

    void SetGridSize() override;
    int SetDepthContainer(int depth) override { return SetDepthContainerByStep(depth); }
    int SetDepthFrame(int depth) override;

    void CreateControls();
    void CreateMissionRows();
    void CreateDailyRows();
    const std::vector<Page>& Pages() const {
        return pageType == PageType::DAILY ? containerDailies : containerMissions;
    }
    /// Whether the other type of page has been opened to the player.
    bool CanChangeType() const;
    void SetViewContainer();
    void OnClickArrow(ArrowType arrowType);
    void OnClickTypeChange();

    Actions actions;
    Ref<CommonNGUIButtonBottom> buttonBack;
    Ref<CommonNGUIButtonBottom> buttonTypeChange;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
    std::vector<Page> containerMissions;
    std::vector<Page> containerDailies;
    PageType pageType = PageType::MISSION;
    int page = 0;
};

}  // namespace luminar
