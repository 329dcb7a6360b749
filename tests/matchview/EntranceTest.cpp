/*
 * Runs the entrance, a camera flight with or without the toss of a coloured disc, on a rig of its
 * own beside the stage. The flight is judged by comparing the rig's camera with the stage's
 * camera, and the toss by the face the disc turns to the rig. The rig is reused within a test, so
 * each start also has to cope with what the run before it left behind.
 */
#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameCamera.h"
#include "matchview/entrance/GameRoomInAnimeObject.h"
#include "matchview/entrance/GameRotColorObject.h"
#include "platform/render/Camera.h"
#include "tests/matchview/StageTest.h"

namespace luminar {
namespace {

class Entrance : public StageTest {
protected:
    // Column 1 of the world matrix is the disc's own up axis. If it points towards the rig the
    // upper side is in view, which is the black one.
    GridState FaceShown() const {
        const Vec3 towardsCamera = rig.node().WorldPosition() - disc.WorldPosition();
        return glm::dot(Vec3(disc.WorldMatrix()[1]), towardsCamera) > 0 ? GridState::BLACK : GridState::WHITE;
    }

    // Has to be declared before the disc, which is looked up below it.
    GameRoomInAnimeObject& rig = GameRoomInAnimeObject::Create(Node::CreateRoot("Controller"));
    Node& disc = rig.node().GetBelow<GameRotColorObject>()->node();
};

TEST_F(Entrance, TheFlightEndsOnThePictureOfTheBoardsCamera) {
    for (const CameraPosType type : {CameraPosType::X_80, CameraPosType::X_90}) {
        stage.PlaceCamera(type);
        rig.StartAnimetion(GridState::EMPTY, type == CameraPosType::X_90);
        // Together with the next step this pins the length of the flight between 3.1 and 3.3
        // seconds.
        StepSeconds(3.1);
        EXPECT_FALSE(rig.isAnimetionEnd());
        StepSeconds(0.2);
        EXPECT_TRUE(rig.isAnimetionEnd());
        EXPECT_FALSE(disc.active());

        // Opposite corners are compared because a single point could agree although the pictures
        // differ in scale or rotation.
        for (const int grid : {Board::A1, Board::H8}) {
            const Vec3 place = BoardSpace::CentreOf(grid);
            const Vec3 flown = rig.node().GetBelow<Camera>()->WorldToScreen(place);
            EXPECT_LT(glm::distance(flown, stage.cameraGame->cam->WorldToScreen(place)), 0.1f);
        }
    }
}

TEST_F(Entrance, TheTossShowsItsColourWhetherItIsSkippedOrNot) {
    for (const GridState color : {GridState::WHITE, GridState::BLACK}) {
        for (const bool skipped : {false, true}) {
            rig.SetInAnimeFlg(false);
            rig.StartAnimetion(color, false);
            if (skipped) rig.SkipAnimetion();
            // A skipped entrance gets one frame to finish, a full one 3.5 seconds.
            ASSERT_TRUE(StepUntil([&] { return rig.isAnimetionEnd(); }, skipped ? FRAME : 3.5));
            // The extra half second shows that the disc keeps its face after the end has been
            // reported.
            StepSeconds(0.5);
            EXPECT_TRUE(disc.active());
            EXPECT_EQ(FaceShown(), color);
            Await(rig.Hide());
            EXPECT_FALSE(disc.active());
        }
    }
}

TEST_F(Entrance, ATossThatWasCutOffDoesNotHoldUpTheNextEntrance) {
    rig.StartAnimetion(GridState::WHITE, false);
    StepSeconds(1);
    // Switching the rig off stops the toss in the middle. Anything the toss left unfinished must
    // not keep the following flight from ending in its usual time.
    rig.SetActive(false);
    rig.SetActive(true);
    rig.StartAnimetion(GridState::EMPTY, false);
    EXPECT_TRUE(StepUntil([&] { return rig.isAnimetionEnd(); }, 3.5));
}

}  // namespace
}  // namespace luminar
