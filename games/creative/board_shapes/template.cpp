/*
 * Assembles the shape-sorter scene: camera, light and table, the board with its nine holes, the
 * starting places, the celebration and the Shuffle button. A BoardShapes component is made early
 * and passed to the builders, which add their places and fitted pictures to its lists. Pieces and
 * holes are tied together by tag alone: shapeTemplate tags the piece, and addBoard gives the same
 * text to the hole as shapename. The loose shapes are handed over as templates and are spawned
 * when BoardShapes lays them out.
 */
#include "games/creative/board_shapes/template.h"

#include <string>

#include "common/kit/particles.h"
#include "common/kit/win_panel.h"
#include "common/staging/mesh_child.h"
#include "common/staging/stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/creative/board_shapes/board_shapes.h"
#include "games/creative/board_shapes/board_shapes_assets.h"
#include "games/creative/board_shapes/boardcollision.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 23.0f, -11.0f};
constexpr Vec3 kLookAt{0.0f, 0.0f, -0.6f};
constexpr Vec3 kBoardCentre{0.0f, 0.0f, 3.6f};
constexpr float kBoardHeight = 1.0f;   // the board's top above the table
// A carried shape is 0.6 thick, so its underside is at about 1.9, well clear of the board's top at
// 1.0.
constexpr float kCarryHeight = 2.2f;   // the plane shapes are carried in
constexpr float kPlaceSpacing = 3.0f;

// Takes the full material name and adds no prefix.
SceneObject& solid(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                   Vec3 at, Vec3 scale) {
    return addMeshChild(parent, name, mesh, material, at, scale).object();
}

Camera& addRoom(SceneObject& root) {
    StageView view;
    view.at = kCameraAt;
    view.lookAt = kLookAt;
    view.background = kBoardShapesBackground;
    view.fieldOfView = 46.0f;
    view.fitWidth = 11.0f;  // the board and the shapes' rows across
    Camera& camera = addStageCamera(root, view);
    addStageLight(root, "Play Light", {0.35f, -1.0f, 0.5f});
    // One unit thick and centred at -0.5, so the table's surface is at y 0, the level the other
    // heights are counted from.
    SceneObject& table = solid(root, "Table", "cube", "shapes-table", {0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f});
    table.add<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f}).material = {0.8f, 0.8f, 0.0f};
    return camera;
}

Template shapeTemplate(int index) {
    const std::string tag = kBoardShapeTags[static_cast<std::size_t>(index)];
    return Template(tag, [tag](SceneObject& root) {
        // Repeated here so that the lookups below work even if a shape is built without the rest
        // of the scene; after the first time it defines nothing new.
        defineBoardShapesAssets();
        // This tag is what lets the finger pick the shape up and what its hole compares with
        // shapename.
        root.setTag(tag);
        const std::shared_ptr<Mesh> mesh = assets().mesh("shapes-" + tag);
        root.add<MeshRenderer>(mesh, assets().material("shapes-" + tag));
        // Made from the drawn mesh's own points, so the finger's ray meets the shape where it is
        // seen.
        MeshCollider& outline = root.add<MeshCollider>(mesh->vertices, mesh->indices, true);
        outline.material = {0.7f, 0.7f, 0.05f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 0.5f;
        body.drag = 0.5f;
        body.angularDrag = 2.0f;
    });
}

void addBoard(SceneObject& root, BoardShapes& game) {
    SceneObject& board = root.addChild("Board");
    board.transform().setLocalPosition(kBoardCentre);
    // The wood ends at 0.98 and the painted face lies at 1.005. The small gap keeps the two
    // surfaces from flickering through each other.
    solid(board, "Wood", "rounded-cube", "shapes-wood", {0.0f, kBoardHeight * 0.5f - 0.02f, 0.0f},
          {kBoardSize + 0.3f, kBoardHeight, kBoardSize + 0.3f});
    SceneObject& top = board.addChild("Top");
    top.transform().setLocalPosition({0.0f, kBoardHeight + 0.005f, 0.0f});
    top.add<MeshRenderer>(assets().mesh("shapes-board-top"), assets().material("shapes-board"));
    // The board is one solid block and its holes are only painted, so a shape let go over the
    // wrong hole comes to rest on top.
    board.add<BoxCollider>(Vec3{kBoardSize, kBoardHeight, kBoardSize}, Vec3{0.0f, kBoardHeight * 0.5f, 0.0f});

    for (int i = 0; i < BoardShapes::kShapeCount; ++i) {
        const std::string tag = kBoardShapeTags[static_cast<std::size_t>(i)];
        const Vec2 at = boardHoleOffset(i);
        SceneObject& hole = board.addChild("Hole " + tag);
        // Without this layer the finger's ray could stop at a hole's trigger box and miss the
        // shape behind it.
        hole.setLayer(layers::kIgnoreRaycast);
        hole.transform().setLocalPosition({at.x, kBoardHeight, at.y});
        // The mouth reaches from the board's top at 1.0 up to 4.0, and shapes are carried at 2.2.
        // A shape can therefore fit while still under the finger, without being let go. At 0.9
        // wide the mouth is narrower than the piece, so the piece has to come well over its hole.
        BoxCollider& mouth = hole.add<BoxCollider>(Vec3{0.9f, 3.0f, 0.9f}, Vec3{0.0f, 1.5f, 0.0f});
        mouth.isTrigger = true;
        hole.add<boardcollision>().shapename = tag;
        ParticleSystem& sparkle = hole.add<ParticleSystem>();
        sparkle.playOnAwake = false;
        sparkle.looping = false;
        // No particles flow by themselves; boardcollision emits 24 of them at each fit.
        sparkle.rateOverTime = 0.0f;
        sparkle.shape = ParticleShape::Sphere;
        sparkle.radius = 0.6f;
        sparkle.startSpeed = {2.0f, 5.0f};
        sparkle.startLifetime = {0.4f, 0.8f};
        sparkle.startSize = {0.15f, 0.35f};
        sparkle.startColor = {Color{1.0f, 0.95f, 0.5f, 1}, Color::white()};
        sparkle.sizeOverLifetime = Curve{{{0.0f, 0.5f}, {0.2f, 1.0f}, {1.0f, 0.0f}}};
        sparkle.sortingOrder = 20;

        // Must stay the hole's first child, because onTriggerEnter shows child 0.
        SceneObject& fitted = hole.addChild("Fitted");
        // The same half turn the loose shapes are spawned with, so the picture lines up with the
        // painted hole.
        fitted.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
        // Flattened from 0.6 to 0.21 thick, so the fitted shape looks sunk into the board.
        fitted.transform().setLocalScale({1.0f, 0.35f, 1.0f});
        fitted.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
        fitted.add<MeshRenderer>(assets().mesh("shapes-" + tag), assets().material("shapes-" + tag));
        fitted.setActive(false);
        game.fixedshapes.push_back(&fitted);
    }
}

void addStartingPlaces(SceneObject& root, BoardShapes& game) {
    SceneObject& places = root.addChild("StartingPlaces");
    for (int i = 0; i < BoardShapes::kShapeCount; ++i) {
        SceneObject& place = places.addChild("Place " + std::to_string(i));
        const float x = (static_cast<float>(i % 3) - 1.0f) * kPlaceSpacing;
        // The rows lie at z -2.6, -5.1 and -7.6, in front of the board, whose near edge is at
        // about -1.05. Place 5, for example, is at x 3, z -5.1.
        const float z = -2.6f - static_cast<float>(i / 3) * 2.5f;
        // Half the thickness plus 0.05 starts each shape just above the table, so it settles and
        // does not begin inside it.
        place.transform().setLocalPosition({x, kShapeThickness * 0.5f + 0.05f, z});
        game.objectsStartingPositions.push_back(place.transform());
    }
}

SceneObject& addCelebration(SceneObject& root) {
    SceneObject& win = root.addChild("winparticles");
    win.transform().setLocalPosition(kBoardCentre + Vec3{0.0f, 4.0f, 0.0f});
    ConfettiLook look;
    look.width = 4.5f;
    addConfettiBurst(win, "Confetti", look);
    win.add<AudioSource>(assets().sound("shapes-cheer")).playOnAwake = true;
    SceneObject& banner = win.addChild("Banner");
    banner.add<Canvas>().sortingOrder = 12;
    WinPanelLook panel;
    panel.message = "Every shape found its hole";
    panel.position = {0.0f, -300.0f};
    addWinPanel(banner, "WinPanel", panel);
    // Hiding the parent holds back the cheer, the confetti and the banner together, until the
    // ninth fit shows them for two seconds.
    win.setActive(false);
    return win;
}

void addRestartButton(SceneObject& root, BoardShapes& game) {
    SceneObject& canvas = root.addChild("Canvas");
    // Drawn below the celebration's banner, which has order 12.
    canvas.add<Canvas>().sortingOrder = 10;
    ui::button(canvas, "RestartButton", "Shuffle", {0.5f, 0.0f}, {0.0f, 120.0f}, {380.0f, 130.0f},
               Color{0.35f, 0.62f, 0.45f, 1}, 52)
        .onClick.addBinding(game, "RestartButtons");
}

}  // namespace

Template boardShapesTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineBoardShapesAssets();
        Camera& camera = addRoom(root);

        SceneObject& carry = root.addChild("BoardShapes");
        // This object's height is the carrying plane, since BoardShapes::drag lays its plane
        // through its own position.
        carry.transform().setLocalPosition({0.0f, kCarryHeight, 0.0f});
        BoardShapes& game = carry.add<BoardShapes>();
        game.mycamera = camera;
        SceneObject& shapes = root.addChild("Shapes");
        game.MainGameObj = shapes.transform();
        for (int i = 0; i < BoardShapes::kShapeCount; ++i) game.shapeObjects.push_back(shapeTemplate(i));
        addBoard(root, game);
        addStartingPlaces(root, game);
        game.winparticles = &addCelebration(root);
        // One source serves both the pick and the drop sound, since each is played as a one-shot
        // with its own clip.
        game.GameSoundsource = root.addChild("Sounds").add<AudioSource>();
        game.selectclip = assets().sound("shapes-pick");
        game.Dropclip = assets().sound("shapes-drop");
        addRestartButton(root, game);
    });
}

}  // namespace tb
