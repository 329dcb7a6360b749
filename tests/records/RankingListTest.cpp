/*
 * Reads the two ranking lists as rows of words. HandOut and CommitServerData fill the data, Reload
 * builds the rows from it, and Describe turns the active ones into a name, "more" or "...", so
 * that a whole list can be compared at once. The fixture gives the player and four others their
 * names, because the answers carry ids alone. The remaining tests use the same rows for taps,
 * suffixes, capped scores and the team that stands out.
 */
#include "client/HandOut.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "platform/widgets/TextureWidget.h"
#include "records/ranking/EventRankingListContainer.h"
#include "records/ranking/EventRankingListViewer.h"
#include "records/ranking/RankingListContainer.h"
#include "records/ranking/RankingListViewer.h"
#include "tests/ui/KitTest.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using RankingType = RankingDataManager::RankingType;
using Term = EventUserData::EVENT_DATE_TYPE;

/// The widgets of that kind on and below a node, seen or not.
template <class T>
std::vector<T*> All(const Node& node) {
    // The node's own widget comes first and then its children's, depth first, so front() is the
    // first one met on the way down. Hidden widgets count too, so the result does not depend on a
    // frame having been drawn.
    std::vector<T*> found;
    if (T* widget = node.Get<T>()) found.push_back(widget);
    for (const Node* child : node.children()) std::ranges::copy(All<T>(*child), std::back_inserter(found));
    return found;
}

bool Shows(const Node& row, std::string_view picture) {
    return std::ranges::any_of(All<Sprite>(row), [&](Sprite* sp) { return sp->pictureName() == picture; });
}

/// A row as a word: a place is the name on it, starred when it is the player's own plate.
std::string Describe(const BaseScrollContainer& row) {
    const Node& node = row.node();
    if (node.Get<RankingListMoreButtonContainer>()) return "more";
    if (node.Get<RankingListThreePointContainer>()) return "...";
    std::string name;
    // The unit label is skipped, and of the other labels the last one found wins. A row whose name
    // is empty therefore gives "", or "*" when it has the player's plate.
    for (const CommonNGUILabel* label : All<CommonNGUILabel>(node)) {
        if (label->text() != "人") name = label->text();
    }
    return Shows(node, "ranking_plate_emerald") ? name + "*" : name;
}

template <class Viewer>
std::vector<std::string> Describe(const Viewer& viewer) {
    std::vector<std::string> rows;
    for (const Ref<BaseScrollContainer>& row : viewer.Rows()) {
        // The viewer can hold inactive rows, which are not on show and must not enter the
        // comparison.
        if (row->active()) rows.push_back(Describe(*row));
    }
    return rows;
}

class RankingListTest : public KitTest {
protected:
    RankingListTest() {
        // The player is set up through UserData and the others through GlobalData; Answer only
        // needs their ids.
        UserData::instance().userInfoData.userId = "1";
        UserData::instance().userInfoData.userNameIn = "Me";
        for (const auto& [id, name] : {std::pair("2", "A"), {"3", "B"}, {"4", "C"}, {"5", "D"}}) {
            UserInfoData profile(id, UserIconState::OK, 0);
            profile.userNameIn = name;
            GlobalData::instance().SetUserInfo(profile);
        }
    }

    static void Answer(const std::string& ranking) {
        // An answer has to be filed under THIS_MONTH before a Reload of that period can find it.
        HandOut(MyJsonObject(R"({"ranking":)" + ranking + "}"));
        RankingDataManager::instance().CommitServerData(RankingType::THIS_MONTH);
    }
};

// The cases run through one viewer, so each Reload must also clear away what the case before left.
// The player's place is added only if the answer has a self_rank and the list does not already
// contain him.
TEST_F(RankingListTest, ThePlayersOwnPlaceFollowsTheFetchedOnes) {
    constexpr char FOUR[] = R"("list":[{"user_id":"2","rank":1},{"user_id":"3","rank":2},)"
                            R"({"user_id":"4","rank":3},{"user_id":"5","rank":3}])";
    const struct {
        std::string ranking;
        bool more;
        std::vector<std::string> rows;
    } cases[] = {
        {fmt::format(R"({{"self_rank":5,{}}})", FOUR), true, {"A", "B", "C", "D", "Me*", "more"}},
        {fmt::format(R"({{"self_rank":40,{}}})", FOUR), true, {"A", "B", "C", "D", "...", "Me*", "more"}},
        {fmt::format(R"({{{}}})", FOUR), false, {"A", "B", "C", "D"}},
        {R"({"self_rank":2,"list":[{"user_id":"2","rank":1},{"user_id":"1","rank":2},{"user_id":"3","rank":3}]})",
         true,
         {"A", "Me*", "B", "more"}},
        {R"({"self_rank":3,"list":[]})", true, {"...", "Me*"}},
        {R"({"list":[]})", true, {}},
    };
    RankingListViewer& viewer = RankingListViewer::Create(panel, 1, 540);
    for (const auto& [ranking, more, rows] : cases) {
        Answer(ranking);
        viewer.Reload(RankingType::THIS_MONTH, more);
        StepFrames();
        EXPECT_THAT(Describe(viewer), ElementsAreArray(rows)) << ranking;
    }
}

TEST_F(RankingListTest, ATapAnywhereOnAPlaceButNotADragOpensThePlayer) {
    Answer(R"({"list":[{"user_id":"2","rank":1}]})");
    RankingListViewer& viewer = RankingListViewer::Create(panel, 1, 540);
    std::vector<std::string> opened;
    viewer.OnDetailClick = [&](std::string userId) { opened.push_back(userId); };
    viewer.Reload(RankingType::THIS_MONTH, false);
    StepFrames();
    const Node& row = viewer.Rows().front()->node();
    const Vec2 icon = All<TextureWidget>(row).front()->VisibleRect().Centre();
    const Vec2 name = Visible<Label>(row).back()->VisibleRect().Centre();
    // The icon and the name are tapped at different spots of one row, and both open the player.
    // The press that then moves by 40 before it lifts adds nothing, so two entries remain.
    Tap(icon);
    EXPECT_EQ(opened.size(), 1u) << "the icon";
    Tap(name);
    Press(name);
    MoveTo(name + Vec2(0, 40));
    Release();
    StepFrames();
    EXPECT_THAT(opened, ElementsAre("2", "2"));
}

TEST_F(RankingListTest, APlaceShowsItsSuffixAndAScoreOfAtMostEightDigits) {
    // The ranks 11, 21 and 103 all take "th": the suffix does not follow from the last digit. The
    // first score has nine digits and is shown as 99,999,999, beside the rank of 1.
    Answer(R"({"list":[{"user_id":"2","rank":1,"score":123456789},{"user_id":"3","rank":11},)"
           R"({"user_id":"4","rank":21},{"user_id":"5","rank":103}]})");
    RankingListViewer& viewer = RankingListViewer::Create(panel, 1, 540);
    viewer.Reload(RankingType::THIS_MONTH, false);
    std::vector<std::string> suffixes;
    for (const Ref<BaseScrollContainer>& row : viewer.Rows()) {
        for (const char* suffix : {"st", "nd", "rd", "th"}) {
            if (Shows(row->node(), fmt::format("ranking_abbreviation_{}", suffix))) suffixes.emplace_back(suffix);
        }
    }
    EXPECT_THAT(suffixes, ElementsAre("st", "th", "th", "th"));
    std::vector<int> numbers;
    for (const CommonNGUINumberLabel* number : All<CommonNGUINumberLabel>(viewer.Rows().front()->node())) {
        numbers.push_back(number->GetValue());
    }
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(99'999'999, 1));
}

TEST_F(RankingListTest, TheTeamOfTheTermShownStandsOut) {
    // The contest uses the teams of set 9. Team 12 is from set 4, so it has a rank and a score
    // here but no name, and Describe gives "".
    HandOut(MyJsonObject(R"({"event_data":{
        "master":[{"event_id":5,"type":2,"start":"2025-04-01 00:00:00","end":"2025-05-01 00:00:00","param_1":9}],
        "const":[{"const_id":7,"param":9,"name":"Ruby"},{"const_id":12,"param":4,"name":"Elsewhere"},
                 {"const_id":-1,"param":9,"name":"Onyx"}]},
        "event_user":{"prev":{"event_id":4,"const_id":12}},
        "event_ranking":{"event_id":5,
                         "list":[{"const_id":12,"rank":1,"subscore":1234567},{"const_id":7,"rank":2},
                                 {"const_id":-1,"rank":3}]}})"));
    // The rows come from the same ranking in both reloads; the term only decides whose choice is
    // compared with them.
    EventRankingListViewer& viewer = EventRankingListViewer::Create(panel, 1, 540);
    viewer.Reload(Term::CURRENT);
    EXPECT_THAT(Describe(viewer), ElementsAre("", "Ruby", "Onyx"))
        << "a team of another set has no name here; with no choice in the term, not even team -1 is his";
    // The previous term's choice is team 12, so its row gets the plate even though it has no name.
    viewer.Reload(Term::PREV);
    EXPECT_THAT(Describe(viewer), ElementsAre("*", "Ruby", "Onyx"));
    std::vector<int> numbers;
    for (const CommonNGUINumberLabel* number : All<CommonNGUINumberLabel>(viewer.Rows().front()->node())) {
        numbers.push_back(number->GetValue());
    }
    // A team's score is held at six digits: 1,234,567 is shown as 999,999.
    EXPECT_THAT(numbers, testing::Contains(999'999));

    // A contest that the master does not hold has no rows.
    HandOut(MyJsonObject(R"({"event_ranking":{"event_id":6,"list":[{"const_id":7,"rank":1}]}})"));
    viewer.Reload(Term::CURRENT);
    EXPECT_THAT(Describe(viewer), testing::IsEmpty());
}

}  // namespace
}  // namespace luminar
