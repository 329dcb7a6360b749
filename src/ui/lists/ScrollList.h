#pragma once

#include <utility>
#include <vector>

#include "platform/widgets/Panel.h"
#include "platform/widgets/RowGrid.h"
#include "platform/widgets/ScrollView.h"
#include "ui/lists/BaseScrollContainer.h"
#include "ui/lists/ScrollBar.h"

namespace luminar {

/// What the framed and the plain list share: a clipped, scrolling column of rows, a scroll bar and a message.
///
///     ClearRows();
///     for (const FriendData& user : users) AddRow<FriendContainer>(user);
///     LayOutRows();
class ScrollList : public ViewBase {
public:
    static constexpr int SP_BG_DEFAULT_WIDTH = 630;
    static constexpr int SP_BG_DEFAULT_HEIGHT = 540;

    /// A new last row, initialised with these arguments.
    template <class Row, class... Arguments>
    Row& AddRow(Arguments&&... arguments) {
        return Row::Create(panelScroll, std::forward<Arguments>(arguments)...);
    }
    /// The rows of that class, from the top. Destroyed rows are gone at once; inactive ones are not.
    template <class Row = BaseScrollContainer>
    std::vector<Ref<Row>> Rows() const {
        std::vector<Ref<Row>> rows;
        for (const Node* child : panelScroll->node().children()) {
            if (Row* row = child->Get<Row>(); row && !child->IsDoomed()) rows.emplace_back(row);
        }
        return rows;
    }
    void ClearRows();
    /// After the rows have changed: gives out the depths again, stacks the rows and scrolls to the top.
    void LayOutRows();

    /// Stacks the rows; the second also scrolls to the top.
    void ResetPosition();
    void ResetPositionWithScroll();

    /// Locks or frees every row.
    virtual void SetHitEnabled(bool enabled);
    void RefreshContainer();

    /// To be set before `Init`.
    int width = SP_BG_DEFAULT_WIDTH;
    int height = SP_BG_DEFAULT_HEIGHT;

    Ref<Node> objScroll;
    Ref<Panel> panelScroll;
    Ref<ScrollView> scrollView;
    Ref<RowGrid> grid;
    Ref<ScrollBar> scrollbar;
    /// In the middle of the list, for when it is empty.
    Ref<CommonNGUILabel> labelMsg;

protected:
    /// Sets the distance between the rows: `grid->cellSize = {630, 170};`
    virtual void SetGridSize();
    /// Chains the rows one after the other.
    virtual int SetDepthContainer(int depth) { return ChainDepth(depth, Rows()); }
    /// For rows that overlap: all rows' parts of one kind lie under all of the next kind.
    int SetDepthContainerByStep(int depth);

    void InitScroll(int scrollPanelDepth, Vec2 clipSize);
    void InitScrollBar(NodeOf parent, float x, int barHeight);

    /// Of the latest `SetDepth`.
    int baseDepth = 0;
};

}  // namespace luminar
