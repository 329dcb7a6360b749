/*
 * Opens the record dialog for one user and then for another, and checks that the same row nodes
 * are filled again. The figures come from UserRecord and the name from GlobalData, two sources
 * that can differ in what they know of a user.
 */
#include "records/statistics/GameUserRecordDialog.h"

#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserRecord.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Collects the nodes in tree order, so two results are equal only if the same nodes stand in the
// same order.
std::vector<const Node*> FigureRows(const Node& node) {
    std::vector<const Node*> rows;
    if (node.Get<GameUserRecordScrollContainer>()) rows.push_back(&node);
    for (const Node* child : node.children()) std::ranges::copy(FigureRows(*child), std::back_inserter(rows));
    return rows;
}

using RecordDialogTest = KitTest;

TEST_F(RecordDialogTest, OneUserAfterAnotherFillsTheSameRows) {
    UserRecord::instanse().OnWriteServerData("7", UserRecord::DATA_TYPE::ONLINE_FREE,
                                             MyJsonObject(R"({"play":3,"win":2})"));
    UserInfoData rival("7", UserIconState::OK, 0);
    rival.userNameIn = "Rival";
    GlobalData::instance().SetUserInfo(rival);

    GameUserRecordDialog& dialog = GameUserRecordDialog::Create(panel, 1, Action{}, 0);
    // The rows are taken before any user is set: they exist from Create on, and SetUser only
    // writes into them.
    const std::vector<const Node*> rows = FigureRows(dialog.node());
    dialog.SetUser("7");
    dialog.Show(0);
    StepFrames();
    EXPECT_THAT(Texts(), IsSupersetOf({"Rival", "総プレイ回数", "3回"}));

    // Nobody knows this one: his figures are zeros, and the last name and icon stay.
    dialog.SetUser("8");
    StepFrames();
    EXPECT_THAT(Texts(), IsSupersetOf({"Rival", "0回"}));
    EXPECT_THAT(Texts(), Not(Contains("3回")));
    EXPECT_EQ(FigureRows(dialog.node()), rows);
    // 37 rows, a block of 4 and three blocks of 11.
    EXPECT_EQ(rows.size(), 4 + 3 * 11);
}

}  // namespace
}  // namespace luminar
