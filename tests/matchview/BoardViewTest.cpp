/*
 * Plays moves on a Board and compares what the board view shows with it: discs at rest and in
 * motion, square markers, shared meshes and touches. The tests on the BoardView fixture use its
 * game and view, and either await an animation or let it run and step the time by hand to look at
 * it halfway. The test for a level game builds its own stage instead, since it needs a runtime
 * restarted with the debug option.
 */
#include <functional>
#include <set>

#include "core/GlobalData.h"
#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardPieceObject.h"
#include "matchview/board/GameCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshView.h"
#include "platform/widgets/Canvas.h"
#include "tests/matchview/StageTest.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class BoardView : public StageTest {
protected:
    // Starts the animation without waiting for it, so that a test can step into the middle of the
    // move. The callback writes to a member of the fixture, which is still there after this method
    // has returned.
    RoutineHandle Animate() {
        return view.Run(view.PutAnime(game, [this](int black, int white) { counts.emplace_back(black, white); }));
    }

    // The squares come out in the order of ALL_SQUARES, whatever order they were set in, and the
    // expected lists have to follow that order.
    std::vector<int> Marked() const {
        std::vector<int> marked;
        std::ranges::copy_if(ALL_SQUARES, std::back_inserter(marked), [&](int grid) { return view.IsMarked(grid); });
        return marked;
    }

    std::vector<std::pair<int, int>> counts;
};

TEST_F(BoardView, CountsEachDiscAsItComesToRestInEitherTurningSense) {
    Play("F5");
    Await(view.PutAnime(game, [&](int black, int white) { counts.emplace_back(black, white); }));
    // Two discs of each colour lie on the board before F5. The new black disc makes it 3 to 2, and
    // the white disc it turns makes it 4 to 1, so a report is due for the placing and another for
    // the turning.
    EXPECT_THAT(counts, ElementsAre(Pair(3, 2), Pair(4, 1)));
    ExpectAtRest(game);

    GlobalData::instance().storneReverseType = ReverseType::PLAYER_R;
    for (const auto* move : {"D6", "C5"}) {
        Play(move);
        Await(view.PutAnime(game, {}));
        ExpectAtRest(game);
    }
}

TEST_F(BoardView, ARunTurnsOutwardsFromTheNewDisc) {
    std::vector<int> run;
    // Plays the first allowed move again and again until one turns at least two discs in a single
    // direction. The position is shown before each move, so the view is just one move behind when
    // the loop ends and that move is left to animate.
    while (run.size() < 2) {
        view.ShowPosition(game);
        game.Movable(game.GetCanMovableList().front());
        for (const auto& [direction, turned] : game.GetFlipedList()) {
            if (turned.size() > run.size()) run = turned;
        }
    }
    // The list of turned discs runs from the far end towards the new disc, so its back is the
    // nearest one.
    const int nearest = run.back();
    const int farthest = run.front();
    Animate();
    // Stops on the first frame in which the nearest disc has its new colour. The farthest must
    // still show the old one then, which proves the order of turning.
    ASSERT_TRUE(StepUntil([&] { return view.GetShownState(nearest) == game.GetDisk(nearest); }));
    EXPECT_NE(view.GetShownState(farthest), game.GetDisk(farthest));
    StepSeconds(1);
    ExpectAtRest(game);
}

TEST_F(BoardView, ANewPositionCutsAMoveShortAndLeavesNoDiscInTheAir) {
    for (const double moment : {0.1, 0.5}) {
        Play("F5");
        const RoutineHandle animation = Animate();
        StepSeconds(moment);
        game.InitBoardData(true);
        view.ShowPosition(game);
        // Cleared after the new position is shown, so that counts reported before the cut are
        // forgotten and a late report from the dropped animation would be noticed.
        counts.clear();

        StepFrames();
        EXPECT_FALSE(animation.IsRunning());
        StepSeconds(1);
        EXPECT_THAT(counts, IsEmpty());
        ExpectAtRest(game);
    }
}

TEST_F(BoardView, MarkersWithoutAColourAppearWhenTheyAreGivenOne) {
    view.SetCanGrid(0, {Board::D3, Board::F5}, PutCursorType::NONE);
    EXPECT_THAT(Marked(), IsEmpty());
    view.ChangeColorCanGrid(PutCursorType::BLUE);
    EXPECT_THAT(Marked(), ElementsAre(Board::D3, Board::F5));
    // A new list replaces the one before it, even while it has no colour: D3 is not among the
    // marked squares after the red call.
    view.SetCanGrid(0, {Board::F5}, PutCursorType::NONE);
    view.SetCanGrid(0, {Board::F5, Board::E6}, PutCursorType::RED);
    EXPECT_THAT(Marked(), ElementsAre(Board::F5, Board::E6));
    view.ClearCanGrid();
    view.ChangeColorCanGrid(PutCursorType::BLUE);
    EXPECT_THAT(Marked(), IsEmpty());
}

/// The meshes drawn at `node` and below it, where the node's name passes `test`.
std::set<const Mesh*> MeshesIn(const Node& node, const std::function<bool(std::string_view)>& test) {
    std::set<const Mesh*> meshes;
    // The set holds mesh addresses, so nodes that share a mesh add one entry between them and the
    // size of the result is the number of different meshes.
    if (const auto* view = node.Get<MeshView>(); view && test(node.name)) meshes.insert(&*view->mesh);
    for (const Node* child : node.children()) meshes.merge(MeshesIn(*child, test));
    return meshes;
}

TEST_F(BoardView, EachKindOfQuadIsOneMeshThatAllShare) {
    for (const int x : {0, 7}) GameBoardPieceObject::CreateHidden(view).SetInfo(x, x, x);
    const auto meshes = [&](const std::function<bool(std::string_view)>& test) {
        return MeshesIn(view.node(), test).size();
    };
    EXPECT_EQ(meshes([](auto name) { return name.starts_with("materialMarker") || name == "GameBoardCursorObject"; }),
              1);
    EXPECT_EQ(meshes([](auto name) { return name == "GameBoardShadowObject"; }), 1);
    EXPECT_EQ(meshes([](auto name) { return name == "GameBoardPieceObject"; }), 1);
}

using DrawAssist = RuntimeTest;

TEST_F(DrawAssist, MarksAGameThatEndsLevel) {
    options.debugBuild = true;
    Restart();
    GameBoardObject& view = GameStage::Build().boardObj;
    Board game;
    game.InitBoardData(true);
    GameBoardObject::debDrowFlg = true;
    // Sixty squares are empty at the start, 64 less the four opening discs, so 61 rounds are
    // enough to fill the board. The moves come from the marked squares alone, which makes the
    // marks themselves responsible for the result of 32 to 32.
    for (int turn = 0; turn <= 60; ++turn) {
        view.SetCanGrid(turn, game.GetCanMovableList(), PutCursorType::DEFAULT);
        for (const int grid : ALL_SQUARES) {
            if (view.IsMarked(grid)) game.Movable(grid);
        }
    }
    // The flag is static and would otherwise stay set for tests that run later in the same
    // process.
    GameBoardObject::debDrowFlg = false;
    EXPECT_EQ(game.GetDiskNum(GridState::BLACK), 32);
    EXPECT_EQ(game.GetDiskNum(GridState::WHITE), 32);
}

TEST_F(BoardView, TouchesReachTheirSquaresOnlyWhileTheBoardTakesThem) {
    std::vector<int> touched;
    // The listener is asked for twice on purpose. A second registration of the same board would
    // report a touched square twice, and the exact list below would not match.
    stage.cameraGame->GetEventListner(view);
    stage.cameraGame->GetEventListner(view).onGrid = [&](int grid, bool) { touched.push_back(grid); };
    // Takes a point on the board and sends it through the game camera to the screen and on to the
    // canvas, so the tests can name places without knowing where the camera stands.
    const auto tap = [&](Vec3 point) { Tap(Canvas::FromScreen(stage.cameraGame->cam->WorldToScreen(point))); };

    tap(BoardSpace::CentreOf(Board::F5));
    view.SetHitEnable(true);
    // The touch area reaches farther on the side of A1: x 8.3 and z -8.5 are outside, while x -8.3
    // with z 8.5 below still counts as A1.
    tap({8.3f, 0, 7});
    tap({1, 0, -8.5f});
    EXPECT_THAT(touched, IsEmpty());

    tap({-8.3f, 0, 8.5f});
    tap({7.9f, 0, -7.9f});
    tap(BoardSpace::CentreOf(Board::C6));
    EXPECT_THAT(touched, ElementsAre(Board::A1, Board::H8, Board::C6));
    // The origin is the corner where four squares meet, and the tie goes to E5.
    EXPECT_EQ(GameBoardObject::GetWoldPos2Grid(0, 0), Board::E5);
}

TEST_F(BoardView, APieceThatWasTakenComesBackWhole) {
    auto& piece = GameBoardPieceObject::CreateHidden(view);
    piece.SetInfo(0, 7, 7);
    piece.Show();
    piece.SetHas();
    piece.GetAnime(true, true);
    StepSeconds(0.5);
    EXPECT_TRUE(piece.flgGet);
    EXPECT_FALSE(piece.active());

    piece.Reset();
    // Reset takes back the taking but not the earlier SetHas, so flgHas must still be true. Place
    // and alpha are checked as well, since a piece that is active again could still be left where
    // the animation ended or be transparent.
    EXPECT_TRUE(piece.active() && piece.flgHas && !piece.flgGet);
    EXPECT_EQ(piece.position(), Vec3(7, 0.8f, -6.5f));
    EXPECT_EQ(piece.node().Get<MeshView>()->material()->GetColor(Material::MAIN_COLOR).a, 0.75f);
}

}  // namespace
}  // namespace luminar
