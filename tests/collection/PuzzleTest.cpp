/*
 * Plays the puzzle page by touch with one picture of 64 pieces, all of them held by the player.
 * The fixture grants the pieces and builds the page; a test then calls Open to choose how many
 * pieces are loose, drags or taps, and lets time run before it looks at the result. The picture
 * object is shared with CollectionDataManager, so the tests read and change the same state the
 * page works on. Two counters record leaving the page and completing the picture.
 */
#include "base/Numbers.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/puzzle/CollectionPieceViewer.h"
#include "collection/puzzle/PuzzleBoard.h"
#include "collection/puzzle/PuzzleLayout.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "platform/window/Display.h"
#include "platform/window/Screenshot.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

class PuzzleTest : public KitTest {
protected:
    static constexpr int ID = 1001;

    PuzzleTest() {
        CollectionDataMaster::OnWriteMasterData(
            MyJsonObject(R"([{"collection_id":1001,"collection_type":200,"open_date":"2015-01-01"}])"));
        // This date becomes the completion date that the replay test later expects to find
        // unchanged.
        GlobalData::instance().serverTime = DateTime::From(2025, 1, 15);
        // Pieces are granted before the picture is fetched, because a piece picture without any
        // may have no data object yet.
        CollectionDataManager::instanse().GetPiece(ID, 64);
        picture = CollectionDataManager::instanse().GetCollectionData(ID);
        page = CollectionPieceViewer::Create(
            panel,
            CollectionPieceViewer::Actions{.onBack = Counting(backs), .onComplete = [this](int) { ++completions; }});
    }

    /// The pieces from that number on are placed already.
    void Open(int loose) {
        // Open(2) leaves 0 and 1 loose, Open(0) leaves none, and Open(64) skips the loop and
        // places nothing.
        for (int index = loose; index < 64; ++index) picture->AddFixPiece(index);
        page->SetCollectionData(picture);
        page->Run(page->Show());
        page->SetHiteEnable(true);
    }

    PuzzlePiece& Piece(int index) { return page->node().GetBelow<PuzzleBoard>()->pieces[index]; }

    // Brings the piece to a known spot, moves the other loose ones 200 to the side so that the
    // press cannot pick up one of them, and then drags. Placed pieces stay where they are.
    void Drag(int index, Vec2 target) {
        Piece(index).SetPosition({0, -300, 0});
        for (int other = 0; other < 64; ++other) {
            if (other != index && !Holds(picture->fixPieceIndexs, other)) Piece(other).SetPosition({200, -300, 0});
        }
        Press({0, -300});
        // A held piece rides 50 above the finger, so the finger stops 50 below the target. The
        // frames before the release let the piece follow.
        MoveTo(target - Vec2(0, 50));
        StepFrames(4);
        Release();
    }

    std::shared_ptr<CollectionData> picture;
    Ref<CollectionPieceViewer> page;
    int backs = 0;
    int completions = 0;
};

TEST_F(PuzzleTest, OnlyAPieceLetGoNearItsHomeSnapsAndIsQueuedForUpload) {
    Open(2);
    Drag(0, Vec2(Piece(0).home()) + Vec2(33, 0));
    EXPECT_THAT(CollectionDataManager::instanse().sendDataList(), testing::IsEmpty());
    // Aimed at x 315, the piece must be at 276 a moment later, and not left out where it was
    // dropped.
    Drag(0, {315, 480});
    StepSeconds(0.3);
    EXPECT_NEAR(Piece(0).position().x, 276, 0.5) << "it stays in reach";

    // An offset of 19 on both axes, about 26.9 in a straight line, still snaps, while 33 along one
    // axis did not.
    Drag(0, Vec2(Piece(0).home()) + Vec2(19, -19));
    StepSeconds(0.5);
    EXPECT_LT(glm::distance(Piece(0).position(), Piece(0).home()), 0.1);
    EXPECT_THAT(picture->fixPieceIndexs, testing::Contains(0));
    EXPECT_THAT(CollectionDataManager::instanse().sendDataList(), testing::ElementsAre(picture));
}

TEST_F(PuzzleTest, TwoQuickLastPiecesCompleteItOnceAndItCannotBeLeftUndated) {
    Open(2);
    Drag(0, Piece(0).home());
    // The second piece is dropped without waiting for the first to settle. The loop then taps the
    // back button until the picture is completed or left, and gives up at 20 sounds.
    Drag(1, Piece(1).home());
    while (!picture->IsCompleted() && backs == 0 && Sounds().size() < 20) TapPicture("corner_button_text_back");
    // Leaves time for a second celebration to show itself, should both pieces have started one.
    StepSeconds(5);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(PuzzleTest, TheLastPieceGlowsAndDimsBeforeThePictureIsCelebrated) {
    Open(1);
    Drag(0, Piece(0).home());
    StepSeconds(1);
    EXPECT_THAT(Sounds(), testing::Not(testing::Contains(testing::HasSubstr("se_pazzle_finish1"))));
    EXPECT_GT(Piece(0).spEffect->GetAlpha(), 0) << "still dimming";
    EXPECT_TRUE(StepUntil([&] { return completions == 1; }, 10));
}

TEST_F(PuzzleTest, APieceCanBePlacedWhileItIsPresentedAndThePageStaysLockedThroughTheCelebration) {
    // Set before Open, so that the page finds piece 0 still to be presented; six frames later it
    // is dragged in the middle of that.
    picture->newPieceIndexs = {0};
    Open(1);
    StepFrames(6);
    Drag(0, Piece(0).home());
    EXPECT_TRUE(StepUntil(
        [&] {
            TapPicture("corner_button_text_back");
            return completions == 1 || backs > 0;
        },
        10));
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(picture->newPieceIndexs, testing::IsEmpty());
}

TEST_F(PuzzleTest, APictureLeftWholeButUndatedIsCompletedAndAReplayKeepsItsDate) {
    // All 64 pieces are placed but no completion has been recorded, so opening the page alone must
    // bring it about.
    Open(0);
    ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 10));
    GlobalData::instance().serverTime = DateTime::From(2025, 3, 1);
    TapPicture("corner_button_text_play_puzzle");
    StepSeconds(2);
    EXPECT_THAT(picture->fixPieceIndexs, testing::IsEmpty());
    TapPicture("corner_button_text_automatic");
    StepSeconds(5);
    EXPECT_TRUE(picture->IsAllFix());
    EXPECT_EQ(picture->GetOpenDataString(), "2025/1/15");
    EXPECT_EQ(completions, 1);
}

TEST_F(PuzzleTest, AutoSetWithoutALoosePieceChangesNothing) {
    // The one piece held, 5, is placed already, and Open(64) adds none.
    picture->SetPieces({5}, {5}, {});
    Open(64);
    TapPicture("corner_button_text_automatic");
    TapPicture("corner_button_text_back");
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(CollectionDataManager::instanse().sendDataList(), testing::IsEmpty());
}

TEST_F(PuzzleTest, ThePageTakesTheSameDepthsWhateverThePictureHolds) {
    // Taken before the page has a picture, this number is the measure for every later count of
    // placed pieces.
    const int depths = page->SetDepth(0);
    Open(64);
    for (const int placed : {0, 1, 40, 64}) {
        picture->fixPieceIndexs.clear();
        for (int index = 0; index < placed; ++index) picture->AddFixPiece(index);
        EXPECT_EQ(page->SetDepth(0), depths) << placed << " placed";
    }
}

TEST_F(PuzzleTest, SixtyFourLoosePiecesTakeFewDrawCalls) {
    Open(64);
    ASSERT_TRUE(TakeScreenshot());
    // With 64 loose pieces and at most 30 calls, pieces have to share draw calls.
    EXPECT_LE((*Display::Any())->renderer().drawCalls(), 30);
}

}  // namespace
}  // namespace luminar
