/*
 * Drives the contest dialog from server data to the texts on the panel, and from there into the
 * choice of a team. SetData reads the contest and the player's choice from the singletons that
 * HandOut has filled, so the answer must come before it. The second test measures the printed
 * title against the ornaments beside it.
 */
#include "client/HandOut.h"
#include "core/MyJsonObject.h"
#include "records/events/RankingEventInfoDialog.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using RankingEventDialogTest = KitTest;

TEST_F(RankingEventDialogTest, TheContestShowsItsDatesAndTheTeamsComeInPagesOfTwelve) {
    std::string teams;
    // Thirteen teams are one more than a page holds, so the second page shows T13 alone.
    for (int id = 1; id <= 13; ++id) {
        teams += fmt::format(R"({}{{"const_id":{},"param":9,"name":"T{}"}})", id > 1 ? "," : "", id, id);
    }
    // The body has placeholders for the dates. The dialog prints them as month and day, 4/1 and
    // 4/30, and turns the escaped line break and slash into real ones.
    HandOut(MyJsonObject(R"({"event_data":{"master":[{"event_id":5,"type":2,"param_1":9,"title":"春",)"
                         R"("start":"2025-04-01 00:00:00","end":"2025-04-30 23:59:59",)"
                         R"("body":"【START_DATE】-【END_DATE】\n\/x"}],"const":[)" +
                         teams + R"(]},"event_user":{"current":{"event_id":5,"const_id":0}}})"));

    RankingEventInfoDialog& dialog = RankingEventInfoDialog::CreateHidden(panel, Action{});
    dialog.SetData(5);
    dialog.Show(0);
    StepFrames();
    // A const_id of 0 is no choice, hence the text for "not set".
    EXPECT_THAT(Texts(), IsSupersetOf({"「春」対抗戦", "4/1-4/30\n/x", "未設定"}));

    HandOut(MyJsonObject(R"({"event_user":{"current":{"event_id":5,"const_id":13}}})"));
    // The dialog is already open and has to be given the contest again to pick up the new choice.
    dialog.SetData(5);
    StepFrames();
    EXPECT_THAT(Texts(), Contains("T13"));

    TapPicture("window_input_field");
    StepSeconds(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"イチオシの「春」を\n選択してください", "T1", "T12"}));
    // T13 is the chosen team, yet the choice opens on the first page and not on the page that
    // holds it.
    EXPECT_THAT(Texts(), Not(Contains("T13")));
    TapPicture("common_arrow", 1);
    StepFrames();
    EXPECT_THAT(Texts(), Contains("T13"));
    EXPECT_THAT(Texts(), Not(Contains("T1")));
    // The same arrow as before: from the last page it leads on to the first.
    TapPicture("common_arrow", 1);
    StepFrames();
    EXPECT_THAT(Texts(), Contains("T1")) << "the pages form a ring";
}

TEST_F(RankingEventDialogTest, ALongContestNameStandsClearOfTheOrnaments) {
    HandOut(MyJsonObject(R"({"event_data":{"master":[{"event_id":5,"type":2,"param_1":9,"title":"真夏のチーム選手権",)"
                         R"("start":"2025-04-01 00:00:00","end":"2025-04-30 23:59:59","body":""}],"const":[]}})"));
    RankingEventInfoDialog& dialog = RankingEventInfoDialog::CreateHidden(panel, Action{});
    dialog.SetData(5);
    dialog.Show(0);
    StepFrames();
    // Half the printed width on either side of the centre gives the edges of the letters
    // themselves. The label's own rectangle may be another size, so it serves only for the centre.
    const Label& title = dialog.GetLabel("title")->textLabel;
    const float halfWidth = title.PrintedSize().x / 2;
    EXPECT_LT(dialog.GetSprite("title_deco_left")->GetSprite().VisibleRect().max.x,
              title.VisibleRect().Centre().x - halfWidth);
    EXPECT_GT(dialog.GetSprite("name_deco_right")->GetSprite().VisibleRect().min.x,
              title.VisibleRect().Centre().x + halfWidth);
}

}  // namespace
}  // namespace luminar
