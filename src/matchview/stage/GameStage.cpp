/*
 * Assembles the scene under one root: lights, lounge, board, door and cameras, and returns a
 * `GameStage` that refers to the parts needed later. The board and the discs are lit by separate
 * sets of lights, each bound to its own layer. The stone camera hangs below the game camera, so
 * `PlaceCamera` moves both by moving one.
 */
#include "matchview/stage/GameStage.h"

#include "core/GlobalData.h"
#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/board/GameCamera.h"
#include "matchview/board/GameStoneCamera.h"
#include "matchview/entrance/GameDoor3DObject.h"
#include "matchview/stage/Lounge.h"
#include "platform/render/Light.h"

namespace luminar {
namespace {

// Indexed by the value of `CameraPosType`, so the order has to follow that enum. The pitch grows
// from 60 to 90, which looks straight down.
constexpr CameraPose CAMERA_POSES[] = {
    {{0, 21, -13.5f}, 60}, {{0, 24.5f, -10}, 70}, {{0, 22, -5}, 80}, {{0, 22, -1}, 90}};

constexpr Color LAMP_COLOR{1, 0.95f, 0.85f};
constexpr Color FILL_COLOR{1, 0.78f, 0.55f};

Light& AddLight(Node& parent, std::string_view name, Layer layer, Light::Kind kind, Color color, float intensity) {
    Light& light = parent.CreateChild(name).Add<Light>(kind, color, intensity);
    // One layer per light lets the discs' brightness be tuned without changing the board's.
    light.layers = {layer};
    return light;
}

/// Two players who sit face to face get their light from straight above, so that it favours neither.
void CreateLights(Node& root, bool faceToFace) {
    using enum Light::Kind;
    AddLight(root, "BoardAmbient", Layer::DEFAULT, AMBIENT, Color::WHITE, 0.42f);
    Light& light1 = AddLight(root, "Light1", Layer::DEFAULT, POINT, LAMP_COLOR, 0.95f);
    light1.range = 42;
    light1.node().SetPosition({0, 15, faceToFace ? 0 : 2.5f});

    AddLight(root, "StoneAmbient", BoardSpace::STONE_LAYER, AMBIENT, Color::WHITE, 0.36f);
    AddLight(root, "LightStone", BoardSpace::STONE_LAYER, DIRECTIONAL, LAMP_COLOR, 0.72f)
        .node()
        .SetEulerAngles({faceToFace ? 90 : 66, 150, 0});
    // Face to face, the two directional lights have pitches of 90 and 270, so both are vertical
    // and lean towards neither player.
    AddLight(root, "LightStoneAmbient", BoardSpace::STONE_LAYER, DIRECTIONAL, FILL_COLOR, 0.25f)
        .node()
        .SetEulerAngles({faceToFace ? 270 : 10, 330, 0});
}

}  // namespace

CameraPose CameraPose::Of(CameraPosType type) {
    return CAMERA_POSES[static_cast<int>(type)];
}

GameStage GameStage::Build() {
    Node& root = Node::CreateRoot("Stage");
    // The mode is read once, here: changing it later does not move the lights.
    CreateLights(root, GlobalData::instance().gameMode == GameMode::LOCAL_FRIEND);
    Lounge::Build(root);

    GameStage stage;
    stage.boardObj = root.CreateChildWith<GameBoardObject>("Board");
    stage.door3d = GameDoor3DObject::Create(root);
    stage.cameraGame = root.CreateChildWith<GameCamera>("GameCamera");
    stage.cameraStone = stage.cameraGame->node().CreateChildWith<GameStoneCamera>("StoneCamera");
    // Needs `cameraGame`, so it comes after the cameras are created.
    stage.PlaceCamera(CameraPosType::X_80);
    return stage;
}

void GameStage::PlaceCamera(CameraPosType type) const {
    const CameraPose pose = CameraPose::Of(type);
    cameraGame->node().SetPosition(pose.position);
    cameraGame->node().SetEulerAngles({pose.pitch, 0, 0});
}

}  // namespace luminar
