#pragma once

#include "records/data/EventDataConst.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// The teams of a contest as buttons, in pages. It only asks: its owner hides it and sends the choice.
class RankingEventSelectDialog final : public View<RankingEventSelectDialog, CommonNGUIDialog> {
public:
    static constexpr int PAGE_BUTTON_MAX = 12;

    /// `onChoice` is told the team's id, or nothing when the dialog is closed.
    void Init(Callback<std::optional<int>> onChoice);
    void SetData(int eventId);

private:
    void CreatePager();
    /// The pages form a ring.
    void SetPage(int newPage);
    void OnClickArrow(ArrowType arrowType);

    std::vector<EventDataConst::Data> constList;
    int page = 0;
    int pageMax = 1;
    Ref<CommonNGUILabel> labelTitle;
    std::array<Ref<CommonNGUIButton>, PAGE_BUTTON_MAX> buttons;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
    Ref<CommonNGUINumberLabel> numlabelNowPage;
    Ref<CommonNGUINumberLabel> numlabelMaxPage;
};

}  // namespace luminar
