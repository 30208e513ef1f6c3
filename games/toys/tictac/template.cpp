/*
 * Builds two scene templates in code: the toss table and the ball thrown at it. The toss builder
 * adds the manager first, because the helpers after it write the camera, effects and texts
 * straight into it. Geometry and game rules meet in the tags set here: the ball script answers to
 * "table", "ground", "die" and "g1" to "g9", so a renamed tag silently stops its reaction. Local
 * positions equal world positions while the root sits unscaled at the origin.
 */
#include "games/toys/tictac/template.h"

#include <cmath>
#include <string>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/throw/toss_stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/tictac/tictac_assets.h"
#include "games/toys/tictac/tictac_ball_manager.h"
#include "games/toys/tictac/tictac_ballscript.h"

namespace tb {
namespace {

// The throw is tuned to this layout: the shot point 0.89 above the board's
// rim height (y = 0, where the aim lands), the cells a unit apart centred
// 2.26 ahead, the camera 8.33 above the shot point and 0.56 behind looking
// 74.86 degrees down, the aim point 7.25 deep. A quick flick released over a
// cell tosses the ball high, and it drops into that cell.
constexpr Vec3 kShotPoint{0.0f, 0.89f, 0.0f};
constexpr float kGridZ = 2.26f;
constexpr float kCell = 1.0f;
constexpr Vec3 kCameraAt{0.0f, 9.22f, -0.56f};
constexpr float kCameraPitch = 74.86f;
constexpr float kCameraFov = 35.0f;
constexpr float kTargetZ = 7.25f;
constexpr float kCellFloor = -0.2f;  // the top of the board
// The walls rise 0.26 above the board, a little more than the ball's radius of 0.22, so a ball at
// rest in a cell has its centre below their top.
constexpr float kWallTop = 0.06f;
constexpr float kFloorY = -3.0f;

void addCameraAndLight(SceneObject& root, tictacBallManager& game) {
    game.cameraForShooter =
        addTossCamera(root, kCameraAt, Vec3::forward(), kCameraPitch, kCameraFov, {0.2f, 0.16f, 0.24f, 1});
    game.targetZ = kTargetZ;
    addSun(root, "Table Light", {0.35f, -1.0f, 0.6f}, 1.1f);
}

// The table, its board of nine cups and the zones around them.
void addTable(SceneObject& root) {
    SceneObject& table = root.addChild("Table");
    const PhysicMaterial wood{0.7f, 0.7f, 0.25f};
    const PhysicMaterial felt{0.9f, 0.9f, 0.05f};
    addSolidBox(table, "Top", {0.0f, kCellFloor - 0.1f, 2.2f}, {5.6f, 0.2f, 9.0f}, "tictac-table", wood, "table",
                "cube");
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -2.5f : 2.5f, z = i < 2 ? -2.0f : 6.4f;
        // From the floor at -3.0 to the underside of the top at -0.4, which makes 2.6, with the
        // leg's centre at -1.7.
        const float height = kCellFloor - 0.2f - kFloorY;
        addSolidBox(table, "Leg " + std::to_string(i + 1), {x, kFloorY + height * 0.5f, z}, {0.25f, height, 0.25f},
                    "tictac-table", wood);
    }
    addSolidBox(root, "Floor", {0.0f, kFloorY - 0.1f, 4.0f}, {60.0f, 0.2f, 60.0f}, "tictac-floor", wood, "ground",
                "cube");

    SceneObject& board = table.addChild("Board");
    const float wallHeight = kWallTop - kCellFloor;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Numbers run along x first: row 2, column 1 gives cell 8, centred at x 0, z 3.26.
            // They must stay within 1 to 9, the digits isCellTag() accepts.
            const int number = row * 3 + column + 1;
            const Vec3 centre{(static_cast<float>(column) - 1.0f) * kCell, kCellFloor,
                              kGridZ + (static_cast<float>(row) - 1.0f) * kCell};
            const std::string look = (row + column) % 2 == 0 ? "tictac-cell-a" : "tictac-cell-b";
            // The sheet lies on the board and takes the landing in place of the wood; its "table"
            // tag keeps the knock sounding there.
            SceneObject& floor =
                addSolidBox(board, "Cell Floor " + std::to_string(number), centre + Vec3{0.0f, 0.01f, 0.0f},
                            {kCell - 0.04f, 0.02f, kCell - 0.04f}, look, felt, "table");
            // A sheet this thin only shades itself badly; the walls' shadows still fall on it.
            if (MeshRenderer* sheet = floor.getInChildren<MeshRenderer>()) sheet->castShadows = false;
            // The zone spans y -0.18 to 0.08, from the sheet's face to just over the walls.
            // Neighbouring zones are 0.1 apart, less than the ball's 0.44 width, so a ball on a
            // wall can lie in two at once; this is why the ball counts its zones instead of
            // keeping a flag.
            addTriggerBox(board, "Cell " + std::to_string(number), centre + Vec3{0.0f, wallHeight * 0.5f + 0.02f, 0.0f},
                          {kCell - 0.1f, wallHeight, kCell - 0.1f}, "g" + std::to_string(number));
        }
    // The walls between and around the cups.
    const float span = 3.0f * kCell + 0.08f;
    for (int i = 0; i <= 3; ++i) {
        // Three cells need four walls, at -1.5, -0.5, 0.5 and 1.5 cells from the middle. The span
        // adds one wall thickness, so the outer walls close at the corners.
        const float offset = (static_cast<float>(i) - 1.5f) * kCell;
        addSolidBox(board, "Wall Across " + std::to_string(i), {0.0f, kCellFloor + wallHeight * 0.5f, kGridZ + offset},
                    {span, wallHeight, 0.08f}, "tictac-wall", wood, "table");
        addSolidBox(board, "Wall Along " + std::to_string(i), {offset, kCellFloor + wallHeight * 0.5f, kGridZ},
                    {0.08f, wallHeight, span}, "tictac-wall", wood, "table");
    }
    // A ball that falls off the table passes both zones on its way down.
    addTriggerBox(root, "Die Upper", {0.0f, -1.2f, 4.0f}, {40.0f, 0.2f, 40.0f}, "die");
    // The ball leaves at its second "die" zone, so both are needed, and both must lie between the
    // table's underside at -0.4 and the floor at -3.0.
    addTriggerBox(root, "Die Lower", {0.0f, -2.2f, 4.0f}, {40.0f, 0.2f, 40.0f}, "die");
}

// The stand the ball waits on: three rest points round the shot point, a
// cup and a post down to the table; the ball drops in from above.
void addStand(SceneObject& root) {
    SceneObject& stand = root.addChild("Stand");
    stand.transform().setLocalPosition(kShotPoint);
    // A ball touching a rest point has its centre 0.22 + 0.05 = 0.27 from the point's centre. With
    // 0.14 of that sideways, the drop is sqrt(0.0729 - 0.0196), about 0.231, so the resting ball's
    // centre comes to the shot point itself.
    const float rest = std::sqrt((kTicTacBallRadius + 0.05f) * (kTicTacBallRadius + 0.05f) - 0.14f * 0.14f);
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f;
        SceneObject& point = stand.addChild("Rest " + std::to_string(i + 1));
        point.transform().setLocalPosition({std::cos(a) * 0.14f, -rest, std::sin(a) * 0.14f});
        // No mesh is added, so the rest points stay unseen. The radius must match the 0.05 used
        // for the drop above.
        point.add<SphereCollider>(0.05f);
    }
    // The cup and post have meshes but no colliders; the three rest points alone carry the ball.
    SceneObject& cup = stand.addChild("Cup");
    cup.transform().setLocalPosition({0.0f, -rest, 0.0f});
    cup.transform().setLocalScale({0.5f, 0.6f, 0.5f});
    cup.add<MeshRenderer>(assets().mesh("torus"), assets().material("tictac-stand"));
    const float postHeight = kShotPoint.y - rest - kCellFloor;
    SceneObject& post = stand.addChild("Post");
    post.transform().setLocalPosition({0.0f, -rest - postHeight * 0.5f, 0.0f});
    post.transform().setLocalScale({0.09f, postHeight * 0.5f, 0.09f});
    post.add<MeshRenderer>(assets().mesh("cylinder"), assets().material("tictac-stand"));
}

// One pop system serves all nine cells: the ball script moves it to the cell entered and emits
// there. The confetti stays over the middle of the grid.
void addEffects(SceneObject& root, tictacBallManager& game) {
    ParticleSystem& pop = addBurst(root, "CellPop", "tictac-spark", {1.0f, 0.95f, 0.6f, 1}, {0.6f, 0.9f, 1.0f, 1});
    pop.startSpeed = FloatRange{1.0f, 2.5f};
    pop.startLifetime = FloatRange{0.3f, 0.6f};
    pop.startSize = FloatRange{0.12f, 0.3f};
    pop.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    game.cellEffect = pop;

    ParticleSystem& confetti =
        addConfettiBurst(root, "BoardConfetti", {.at = {0.0f, 1.5f, kGridZ}, .width = 1.6f});
    confetti.playOnAwake = false;
    game.boardEffect = confetti;
}

void addInterface(SceneObject& root, tictacBallManager& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");
    game.hint = addFlickHint(hud, "Flick the ball into a cell!");
    game.scoretxt =
        addScorePill(hud, "scoretxt", "BOARDS FILLED", {0.30f, 0.45f, 0.85f, 1}, {0.0f, -330.0f}, {640.0f, 130.0f});
    game.winPanel = addRewardPanel(hud, "winPanel", "Board filled!", "Nine balls in the cells");
}

}  // namespace

Template ticTacBallTemplate() {
    return Template("Ball", [](SceneObject& root) {
        defineTicTacAssets();
        root.add<MeshRenderer>(assets().mesh("sphere"), assets().material("tictac-ball-blue"));
        // The collider radius below is in local units: 0.5 scaled by 0.44 gives the 0.22 the stand
        // is fitted to.
        root.transform().setLocalScale({kTicTacBallRadius * 2.0f, kTicTacBallRadius * 2.0f, kTicTacBallRadius * 2.0f});
        root.add<SphereCollider>(0.5f).material = {0.6f, 0.6f, 0.3f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 0.3f;
        body.angularDrag = 0.6f;
        root.add<tictacBallscript>();
    });
}

Template ticTacTossTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineTicTacAssets();
        SceneObject& maingame = root.addChild("maingame");
        tictacBallManager& game = maingame.add<tictacBallManager>();
        addCameraAndLight(root, game);
        addTable(root);
        addStand(root);

        SceneObject& shot = root.addChild("ShotPoint");
        shot.transform().setLocalPosition(kShotPoint);
        game.shotPoint = shot.transform();
        SceneObject& spawn = root.addChild("spawningpoint");
        // New balls start at y 1.59 and fall 0.7 to their resting height. The ball script's
        // kHighUp of 1.65 is above this, so a ball waiting here is not taken for one stuck high
        // up.
        spawn.transform().setLocalPosition(kShotPoint + Vec3{0.0f, 0.7f, 0.0f});
        game.spawningpoint = spawn;
        game.maingame = maingame;
        game.ballTemplate = ticTacBallTemplate();
        game.bluematerial = assets().material("tictac-ball-blue");
        game.redmaterial = assets().material("tictac-ball-red");

        game.ballthrow = addSoundChild(maingame, "ballthrow", "tictac-throw");
        game.ballontable = addSoundChild(maingame, "ballontable", "tictac-knock");
        game.cellSound = addSoundChild(maingame, "cellSound", "tictac-cell");
        game.boardSound = addSoundChild(maingame, "boardSound", "tictac-board");
        addEffects(root, game);
        addInterface(root, game);
    });
}

}  // namespace tb
