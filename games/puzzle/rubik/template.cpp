/*
 * Builds the scene of the cube game in code: assets, camera, light and backdrop, the cube with its
 * 26 pieces, the controller and the buttons. The piece poses come from a solved CubeModel, so
 * scene and rules share one layout and one index order. Each piece gets stickers only on its outer
 * sides, and every sticker carries the collider that a finger hits. The builder at the end fixes
 * the order, because later steps use the assets and objects made by earlier ones.
 */
#include "games/puzzle/rubik/template.h"

#include <array>
#include <string>

#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/rubik/main_controller.h"
#include "games/puzzle/rubik/rotate_by_finger.h"
#include "games/puzzle/rubik/rubik_assets.h"
#include "games/puzzle/rubik/rubik_cube.h"
#include "games/puzzle/rubik/rubik_cube_item.h"
#include "games/puzzle/rubik/rules/rubik_model.h"

namespace tb {
namespace {

constexpr Vec3 kCameraPosition{0.0f, 7.0f, -15.3f};
constexpr Vec3 kCameraTarget{0.0f, -0.5f, 0.0f};
// Pieces stand 1 apart, so a cell ends 0.5 from its centre and the sticker lies just inside that
// limit.
constexpr float kStickerLift = 0.485f;  // sticker centre from the piece centre

// Where each colour's stickers face in the solved cube (the cube's own frame).
struct ColourSide {
    RubikColor color;
    GridVec outward;
};
// The order matches the centres in CubeModel, so centre i shows colour i. It also sets the order
// of colours in each piece's colorFace.
constexpr std::array kSides{
    ColourSide{RubikColor::Yellow, {0, 1, 0}}, ColourSide{RubikColor::White, {0, -1, 0}},
    ColourSide{RubikColor::Red, {0, 0, -1}},   ColourSide{RubikColor::Orange, {0, 0, 1}},
    ColourSide{RubikColor::Green, {1, 0, 0}},  ColourSide{RubikColor::Blue, {-1, 0, 0}},
};

Vec3 toVec(GridVec v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }

// A cube direction seen from a piece turned by `o` (the inverse turn).
GridVec intoPiece(const Orientation& o, GridVec v) {
    // The columns are perpendicular unit vectors, so a dot product with each one undoes the turn.
    // If columns[2] is (0, 1, 0), the cube's up direction (0, 1, 0) comes out as (0, 0, 1), the
    // piece's own z axis.
    return {dot(o.columns[0], v), dot(o.columns[1], v), dot(o.columns[2], v)};
}

AxisName axisOf(GridVec v) { return nearestAxis(v); }

// Returns the field by reference so that addPiece can store the sticker's renderer in it. Blue
// falls under default, so a new colour without its own case would overwrite blueQuad.
Handle<MeshRenderer>& quadField(RubikCubeItem& item, RubikColor color) {
    switch (color) {
        case RubikColor::Yellow: return item.yellowQuad;
        case RubikColor::White: return item.whiteQuad;
        case RubikColor::Red: return item.redQuad;
        case RubikColor::Orange: return item.orangeQuad;
        case RubikColor::Green: return item.greenQuad;
        default: return item.blueQuad;
    }
}

// The names repeat the field names used in quadField; keep the two switches in step.
const char* quadName(RubikColor color) {
    switch (color) {
        case RubikColor::Yellow: return "yellowQuad";
        case RubikColor::White: return "whiteQuad";
        case RubikColor::Red: return "redQuad";
        case RubikColor::Orange: return "orangeQuad";
        case RubikColor::Green: return "greenQuad";
        default: return "blueQuad";
    }
}

RubikCubeItem& addPiece(SceneObject& cube, const std::string& name, const PiecePose& pose) {
    SceneObject& piece = cube.addChild(name);
    const GridVec euler = eulerOf(pose.rotation);
    piece.transform().setLocalPosition(toVec(pose.position));
    piece.transform().setLocalEulerAngles(toVec(euler));
    piece.add<MeshRenderer>(assets().mesh("rubik-piece"), assets().material("rubik-body"));

    RubikCubeItem& item = piece.add<RubikCubeItem>();
    // These note which of the piece's own axes points to the yellow, red and green sides while the
    // cube is solved. Edges and corners start unturned, so for them the direction passes through
    // unchanged; centres are turned and need the conversion.
    item.yellowFace = axisOf(intoPiece(pose.rotation, {0, 1, 0}));
    item.redFace = axisOf(intoPiece(pose.rotation, {0, 0, -1}));
    item.greenFace = axisOf(intoPiece(pose.rotation, {1, 0, 0}));
    for (const ColourSide& side : kSides) {
        // Coordinates are -1, 0 or 1, so the product is 1 only where the piece lies on that side.
        // Corner (1, 1, -1) gets yellow, red and green, edge (1, 1, 0) gets yellow and green, and
        // a centre gets one sticker.
        if (dot(pose.position, side.outward) != 1) continue;
        const Vec3 local = toVec(intoPiece(pose.rotation, side.outward));
        SceneObject& sticker = piece.addChild(quadName(side.color));
        sticker.transform().setLocalPosition(local * kStickerLift);
        // A look rotation needs an up vector that is not parallel to its direction, so stickers
        // facing along the piece's y axis use forward instead. The components of local are 0 or
        // ±1, so 0.5 separates the cases cleanly.
        sticker.transform().setLocalRotation(lookRotation(local, std::abs(local.y) > 0.5f ? Vec3::forward() : Vec3::up()));
        MeshRenderer& look =
            sticker.add<MeshRenderer>(assets().mesh("rubik-sticker"), assets().material(rubikStickerMaterial(side.color)));
        look.castShadows = false;
        // The whole cell, so that a finger never slips between stickers to
        // the far side of the cube.
        sticker.add<BoxCollider>(Vec3{1.0f, 1.0f, 0.04f});
        quadField(item, side.color) = look;
        item.colorFace.push_back(side.color);
    }
    return item;
}

RubikCube& addCube(SceneObject& root) {
    SceneObject& cubeObject = root.addChild("rubikCube");
    // Only the parent is turned; the pieces are its children, so their local poses stay on the
    // integer grid that the model uses.
    cubeObject.transform().setLocalRotation(fromEuler(0.0f, 35.0f, 0.0f));
    RubikCube& cube = cubeObject.add<RubikCube>();
    cube.hideCubeQuadMaterial = assets().material("rubik-mask");

    const CubeModel solved;
    // Pieces must be added in the order of the poses, since snapshots match the three lists by
    // index. Pose 20, for example, becomes corner 20 - 18 = 2.
    for (int i = 0; i < CubeModel::kPieces; ++i) {
        const PiecePose& pose = solved.poses[static_cast<std::size_t>(i)];
        if (i < CubeModel::kFirstEdge) {
            cube.centerCubeItems.push_back(addPiece(cubeObject, "centerCubeItems " + std::to_string(i), pose));
        } else if (i < CubeModel::kFirstCorner) {
            const int n = i - CubeModel::kFirstEdge;
            cube.edgeCubeItems.push_back(addPiece(cubeObject, "edgeCubeItems " + std::to_string(n), pose));
        } else {
            const int n = i - CubeModel::kFirstCorner;
            cube.cornerCubeItems.push_back(addPiece(cubeObject, "cornerCubeItems " + std::to_string(n), pose));
        }
    }

    RotateByFinger& spin = cubeObject.add<RotateByFinger>();
    spin.touchArea = TouchArea::OutObject;  // a press on a sticker is a swipe, beside the cube a spin
    spin.rotateSpeed = 5.0f;
    return cube;
}

void addStage(SceneObject& root) {
    SceneObject& cameraObject = root.addChild("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition(kCameraPosition);
    cameraObject.transform().lookAt(kCameraTarget);
    Camera& camera = cameraObject.add<Camera>();
    camera.fieldOfView = 35.0f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 80.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = kRubikClearColor;

    SceneObject& lightObject = root.addChild("Directional Light");
    lightObject.transform().setLocalRotation(fromEuler(52.0f, 28.0f, 0.0f));
    Light& light = lightObject.add<Light>();
    light.intensity = 1.05f;

    // A soft gradient far behind the cube, square to the camera.
    SceneObject& backdrop = root.addChild("Backdrop");
    const Vec3 view = normalized(kCameraTarget - kCameraPosition);
    // The camera is about 17 units from its target, so 40 units along the view puts the backdrop
    // about 23 units behind it and well within the far plane at 80.
    backdrop.transform().setLocalPosition(kCameraPosition + view * 40.0f);
    backdrop.transform().setLocalRotation(lookRotation(view));
    backdrop.transform().setLocalScale({44.0f, 64.0f, 1.0f});
    MeshRenderer& wall = backdrop.add<MeshRenderer>(assets().mesh("quad"), assets().material("rubik-backdrop"));
    // With shadows off in both directions, the cube cannot darken the gradient and the wall cannot
    // shade the scene.
    wall.castShadows = false;
    wall.receiveShadows = false;
}

void addButton(SceneObject& bar, MainController& controller, const std::string& name, const std::string& caption,
               float x, Color color, const std::string& method) {
    Button& button = ui::button(bar, name, caption, {0.5f, 0.5f}, {x, 0.0f}, {300.0f, 150.0f}, color, 54);
    // The handler is bound by its name as text, so the compiler will not notice when a
    // MainController method is renamed; change the strings in addCanvas along with it.
    button.onClick.addBinding(controller, method);
}

void addCanvas(SceneObject& root, MainController& controller) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.setLayer(layers::kUI);
    canvasObject.add<Canvas>().sortingOrder = 10;

    Text& title = ui::label(canvasObject, "Title", "Rubik's Cube", 84, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 1}, {1, 1}, {0.0f, -320.0f}, {0.0f, 120.0f});
    // The title and the hint ignore raycasts, so the text does not take presses meant for what
    // lies behind it.
    title.raycastTarget = false;
    Text& hint = ui::label(canvasObject, "Hint", "Swipe the stickers to turn - drag beside the cube to spin it", 38,
                           {1.0f, 1.0f, 1.0f, 0.7f});
    ui::place(hint.object(), {0, 1}, {1, 1}, {0.0f, -405.0f}, {-120.0f, 60.0f});
    hint.raycastTarget = false;

    SceneObject& bar = canvasObject.addChild("Buttons");
    ui::place(bar, {0, 0}, {1, 0}, {0.0f, 200.0f}, {0.0f, 170.0f});
    // Buttons are 300 wide and their centres 340 apart, which leaves gaps of 40; a wider button
    // needs new x values.
    addButton(bar, controller, "UpsetButton", "Shuffle", -340.0f, {0.95f, 0.55f, 0.20f, 1.0f}, "OnUpsetButtonClick");
    addButton(bar, controller, "UndoButton", "Undo", 0.0f, {0.25f, 0.62f, 0.95f, 1.0f}, "OnUndoButtonClick");
    addButton(bar, controller, "ResetButton", "Reset", 340.0f, {0.30f, 0.75f, 0.45f, 1.0f}, "OnResetButtonClick");
}

}  // namespace

Template rubiksCubeTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // This must run first, because the stage and the cube fetch their meshes and materials by
        // name.
        defineRubikAssets();
        addStage(root);
        RubikCube& cube = addCube(root);

        cube.RotateCube = addSoundChild(root, "RotateCube", "rubik-turn");

        MainController& controller = root.add<MainController>();
        // The controller needs its cube, and the canvas needs the controller to bind its buttons,
        // hence this order.
        controller.rubikCube = cube;
        addCanvas(root, controller);
    });
}

}  // namespace tb
