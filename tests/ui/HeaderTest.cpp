/*
 * Tracks the header bar and the subtitle plate below it by the position of their pictures while
 * the header is shown and hidden. The plate slides between CLOSED and OPEN, and the flag given to
 * Show decides whether it goes back by itself. That flag also settles what Hide does to a plate on
 * its way, and whether the name is shown again at a later Show.
 */
#include "KitTest.h"
#include "platform/widgets/Sprite.h"
#include "ui/screen/Header.h"

namespace luminar {

namespace {

/// Any sprite of that picture below the node, seen or not.
const Node* FindPicture(const Node& node, std::string_view picture) {
    if (const Sprite* sp = node.Get<Sprite>(); sp && sp->pictureName() == picture) return &node;
    for (const Node* child : node.children()) {
        if (const Node* found = FindPicture(*child, picture)) return found;
    }
    return nullptr;
}

class HeaderTest : public KitTest {
protected:
    // Open is 54 below closed, so a plate on its way has a y between -198 and -144.
    static constexpr Vec3 OPEN{0, -198, 0};
    static constexpr Vec3 CLOSED{0, -144, 0};

    static Vec3 Plate(const Header& header) {
        const Node* plate = FindPicture(header.node(), "header_subtitle_base");
        // Without a plate this gives a place far from both positions, so the comparison fails
        // instead of reading a null node.
        return plate ? plate->position() : Vec3(1e6f);
    }
};

TEST_F(HeaderTest, TheBarStandsAtTheTopAndThePlateOpensBelowIt) {
    const Header& header = Header::Create(panel, Header::CaptionType::OPTION);
    const Node* bar = FindPicture(panel, "common_header");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->position(), Vec3(0, 46, 0));
    // The part of the bar above the panel's origin, 46 units, is not counted: a bar 150 high would
    // report 104.
    EXPECT_EQ(header.height(), bar->Get<Sprite>()->height() - 46);
    EXPECT_EQ(Plate(header), CLOSED);
}

TEST_F(HeaderTest, APlateThatHidesItselfShowsTheNameOnlyOnce) {
    Header& header = Header::Create(panel, Header::CaptionType::RANKING);
    header.Show(true);
    StepSeconds(0.75);
    EXPECT_EQ(Plate(header), OPEN);
    // At 3.25 s in all, the plate has gone back without a call to Hide.
    StepSeconds(2.5);
    EXPECT_EQ(Plate(header), CLOSED);

    // The name has been shown once by now, so the plate stays closed whichever flag the next Show
    // gets.
    for (const bool subHide : {true, false}) {
        header.Hide();
        header.Show(subHide);
        StepSeconds(1);
        EXPECT_EQ(Plate(header), CLOSED) << subHide;
    }
}

TEST_F(HeaderTest, AHiddenBarStopsThePlateWhereItIsUnlessThePlateHidesItself) {
    Header& staying = Header::Create(panel, Header::CaptionType::FRIEND);
    staying.Show();
    StepSeconds(0.5);
    staying.Hide();
    // Caught halfway, strictly between the two positions. Four more seconds must not move it, and
    // the next Show takes it on to OPEN.
    const Vec3 stopped = Plate(staying);
    EXPECT_LT(stopped.y, CLOSED.y);
    EXPECT_GT(stopped.y, OPEN.y);
    StepSeconds(4);
    EXPECT_EQ(Plate(staying), stopped);
    staying.Show();
    StepSeconds(4);
    EXPECT_EQ(Plate(staying), OPEN) << "a plate that stays shows the name every time";

    Header& passing = Header::Create(panel, Header::CaptionType::FRIEND);
    passing.Show(true);
    StepSeconds(0.5);
    passing.Hide();
    // A plate that hides itself is put back at once, with no time stepped after Hide.
    EXPECT_EQ(Plate(passing), CLOSED);
}

TEST_F(HeaderTest, EachCaptionShowsItsOwnLettering) {
    const struct {
        Header::CaptionType caption;
        std::string_view jp, en;
    } cases[] = {
        {Header::CaptionType::REQUEST, "subtitle_text_history_jp", "subtitle_text_history_en"},
        {Header::CaptionType::HISTORY, "subtitle_text_log_jp", "subtitle_text_log_en"},
        {Header::CaptionType::ARCADE, "subtitle_text_challenge_jp", "subtitle_text_challenge_en"},
    };
    for (const auto& [caption, jp, en] : cases) {
        const Header& header = Header::Create(panel, caption);
        // Each pass adds another header to the same panel, so the search stays below the new one.
        EXPECT_TRUE(FindPicture(header.node(), jp)) << jp;
        EXPECT_TRUE(FindPicture(header.node(), en)) << en;
    }
}

}  // namespace
}  // namespace luminar
