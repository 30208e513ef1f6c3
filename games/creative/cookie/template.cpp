/*
 * Builds the whole carving scene under one root and wires it into DalgonaManager. The cookie holds
 * the shapes, and each shape gets its outline pieces and its inside from the geometry functions;
 * the needle carries the trigger that meets them. The builders work mostly by side effect, storing
 * the objects they make in the manager's or trigger's handles. Assets are defined first, because
 * the builders fetch sprites by name as they go.
 */
#include "games/creative/cookie/template.h"

#include <string>

#include "common/hud/item_buttons.h"
#include "common/hud/plate_label.h"
#include "common/effects/bursts.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/win_panel.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/creative/cookie/cookie_assets.h"
#include "games/creative/cookie/cookie_shapes.h"
#include "games/creative/cookie/dalgona_manager.h"
#include "games/creative/cookie/dalgona_trigger.h"

namespace tb {
namespace {

constexpr float kCookieY = 0.4f;
// Three more than kCutsToFree, so a shape comes free with up to 3 of its 34 pieces uncut.
constexpr int kPiecesPerShape = 34;
constexpr float kGrooveWidth = 0.2f;
constexpr float kInsideCell = 0.18f;
// Measured to a cell's centre. A cell's corner reaches 0.127 from there (0.09 times the root of
// 2), which leaves at least 0.153 to the outline. A needle tip of radius 0.07 centred on the line
// therefore clears the inside by about 0.08. Check this sum again when changing the cell, the
// margin or the tip.
constexpr float kInsideMargin = 0.28f;
constexpr float kNeedleTip = 0.07f;
// At y = -2.35 the needle rests below the cookie, whose lower edge is at 0.4 - 2.35 = -1.95, so it
// touches no piece when a lay-out puts it back.
constexpr Vec3 kNeedleRest{1.2f, kCookieY - 2.75f, -0.5f};

// The collider is what the needle meets, and the groove is only the picture of the cut.
// setPieceCut finds that picture as a SpriteRenderer on or below the piece, so another renderer
// added here could be taken for it.
void addPiece(SceneObject& shape, int number, const OutlinePiece& piece) {
    SceneObject& object = shape.addChild("Piece " + std::to_string(number + 1));
    object.setTag("mask");
    object.transform().setLocalPosition({piece.centre.x, piece.centre.y, -0.02f});
    object.transform().setLocalEulerAngles({0.0f, 0.0f, piece.angleDegrees});
    // The extra 0.01 at each end makes neighbours on a straight stretch overlap by 0.02, leaving
    // no gap between them. A circle 2.7 across has a perimeter of about 8.48, so its pieces are
    // about 0.25 long and their boxes about 0.27.
    const float half = piece.length * 0.5f + 0.01f, width = kGrooveWidth * 0.5f;
    object.add<PolygonCollider2D>(std::vector<Vec2>{{-half, -width}, {half, -width}, {half, width}, {-half, width}})
        .isTrigger = true;
    SceneObject& groove = object.addChild("Groove");
    // Stretched by 15 percent so that the grooves of neighbouring cut pieces run into one another.
    groove.transform().setLocalScale({piece.length * 1.15f, kGrooveWidth * 0.8f, 1.0f});
    SpriteRenderer& look = groove.add<SpriteRenderer>(assets().sprite("cookie-groove"));
    look.sortingOrder = 3;
    look.setEnabled(false);
}

// The stamp, the pieces and the inside share the shape's local origin, so they line up only while
// the outline is built at kCookieShapeSize, the size meant for the stamp.
SceneObject& addShape(SceneObject& shapes, int index) {
    SceneObject& shape = shapes.addChild("Shape " + std::to_string(index + 1));
    shape.add<SpriteRenderer>(assets().sprite("cookie-shape-" + std::to_string(index))).sortingOrder = 2;
    const std::vector<Vec2> outline = cookieOutline(index, kCookieShapeSize);
    const std::vector<OutlinePiece> pieces = outlinePieces(outline, kPiecesPerShape);
    for (std::size_t k = 0; k < pieces.size(); ++k) addPiece(shape, static_cast<int>(k), pieces[k]);
    // One object carries a box for each cell. Meeting any of them reports this same object, so
    // switching it off removes the whole inside at once.
    SceneObject& inside = shape.addChild("Inside");
    inside.setTag("shape");
    for (const Vec2& cell : insideCells(outline, kInsideCell, kInsideMargin)) {
        BoxCollider2D& box = inside.add<BoxCollider2D>(Vec2{kInsideCell, kInsideCell});
        box.offset = cell;
        box.isTrigger = true;
    }
    // Matches the manager's starting currentshapeint of 0.
    shape.setActive(index == 0);
    return shape;
}

// The two halves fall apart and fade in the time before the cookie comes back.
std::shared_ptr<AnimatorController> breakApart() {
    auto clip = std::make_shared<AnimationClip>("Break");
    // The sign mirrors the motion: with s = -1 the left half ends at x = -0.9, turned by +28
    // degrees, and with s = 1 the right half ends at 0.9, turned by -28. The path names must equal
    // the child names given in addBreak.
    for (int side = -1; side <= 1; side += 2) {
        const std::string path = side < 0 ? "Left" : "Right";
        const float s = static_cast<float>(side);
        clip->addPositionTrack(path, {{0.0f, {0, 0, 0}}, {0.25f, {0.25f * s, -0.1f, 0}}, {1.3f, {0.9f * s, -2.2f, 0}}},
                               TangentMode::Smooth);
        clip->addRotationTrack(path, {{0.0f, {0, 0, 0}}, {1.3f, {0, 0, -28.0f * s}}});
        // Opaque until 0.8 s and gone at 1.3 s, just before kRetryDelay brings the cookie back at
        // 1.5 s. Keep the clip shorter than that delay.
        clip->addColorTrack(path, "SpriteRenderer", "color", {{0.0f, Color::white()}, {0.8f, Color::white()}, {1.3f, Color{1, 1, 1, 0}}});
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Break", clip);
    return controller;
}

// What the cookie leaves when it breaks: two halves and a shower of crumbs.
SceneObject& addBreak(SceneObject& root) {
    // Placed under the root, not under the cookie, because breakCookie switches the cookie off at
    // the moment these halves have to show.
    SceneObject& broken = root.addChild("Broken Cookie");
    broken.transform().setLocalPosition({0.0f, kCookieY, 0.1f});
    for (const char* side : {"Left", "Right"}) {
        SceneObject& half = broken.addChild(side);
        half.add<SpriteRenderer>(assets().sprite(std::string("cookie-half-") + (side[0] == 'L' ? "left" : "right")))
            .sortingOrder = 1;
    }
    broken.add<Animator>(breakApart());
    ParticleSystem& shards = addBits(broken, "Crumbs", 60, {Color{0.95f, 0.72f, 0.32f, 1}, Color{0.62f, 0.36f, 0.10f, 1}},
                                     {1.0f, 4.0f}, {0.08f, 0.24f}, 1.2f, 22);
    shards.radius = 1.2f;
    broken.setActive(false);
    return broken;
}

// Sets the trigger's cut effect and both sounds, but not pts2: the caller fills that in once the
// broken cookie exists.
SceneObject& addNeedle(SceneObject& root, DalgonaManager& game) {
    SceneObject& needle = root.addChild("Needle");
    // fingerOnCookie accepts any collider, and the needle has one right under the finger, hence a
    // layer for raycasts to ignore.
    needle.setLayer(layers::kIgnoreRaycast);
    needle.transform().setLocalPosition(kNeedleRest);
    SceneObject& look = needle.addChild("Look");
    look.setLayer(layers::kIgnoreRaycast);
    look.transform().setLocalEulerAngles({0.0f, 0.0f, -28.0f});  // leaning away from the finger
    look.add<SpriteRenderer>(assets().sprite("cookie-needle")).sortingOrder = 20;
    Rigidbody2D& body = needle.add<Rigidbody2D>();
    // moveNeedleTo sets the position directly, so the body must not be driven by forces or
    // gravity.
    body.bodyType = RigidbodyType2D::Kinematic;
    needle.add<CircleCollider2D>(kNeedleTip).isTrigger = true;
    DalgonaTrigger& trigger = needle.add<DalgonaTrigger>();
    trigger.cutSound = addSound(needle, "cookie-scratch");
    trigger.breakSound = addSound(needle, "cookie-crack");

    SceneObject& sparksObject = needle.addChild("Sparks");
    ParticleSystem& sparks = sparksObject.add<ParticleSystem>();
    sparks.rateOverTime = 18.0f;
    sparks.shape = ParticleShape::Circle;
    sparks.radius = 0.05f;
    sparks.startSpeed = {0.2f, 0.7f};
    sparks.startLifetime = {0.2f, 0.45f};
    sparks.startSize = {0.05f, 0.12f};
    sparks.startColor = {Color{1.0f, 0.9f, 0.5f, 1}, Color{1.0f, 0.75f, 0.35f, 1}};
    // Sparks already emitted stay where they were and form a trail, instead of moving along with
    // the needle.
    sparks.simulationSpace = SimulationSpace::World;
    sparks.sharedMaterial = assets().material("effects-glint");
    sparks.sortingOrder = 21;
    sparksObject.setActive(false);
    game.NeedleSparks = &sparksObject;

    ParticleSystem& crumbs = addBits(needle, "Cut Crumbs", 10, {Color{0.95f, 0.72f, 0.32f, 1}, Color{0.70f, 0.42f, 0.12f, 1}},
                                     {0.6f, 1.6f}, {0.05f, 0.11f}, 0.5f, 22);
    // Starts inactive, as restart in the trigger switches it on at each cut.
    crumbs.object().setActive(false);
    trigger.pts = &crumbs.object();
    return needle;
}

void addInterface(SceneObject& root, DalgonaManager& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    game.DalgonaCountertext = addPlateLabel(
        canvasObject, "CounterPlate", {.text = "0", .textColor = {0.55f, 0.30f, 0.08f, 1}, .plateColor = {1.0f, 0.96f, 0.88f, 0.92f}});
    Text& hint = addPlateLabel(canvasObject, "Tutorial",
                               {.text = "Trace the outline!", .fontSize = 50, .plateColor = {0.12f, 0.22f, 0.22f, 0.8f},
                                .fromTop = 395.0f, .size = {620.0f, 100.0f}});
    // The parent is the plate around the text, so hiding it at the first touch removes both.
    game.Tutorialobj = hint.object().parent();

    ItemButtons shapes;
    shapes.count = kCookieShapeCount;
    // Fourteen buttons make two rows; seven of 118 with six gaps of 12 are 898 wide.
    shapes.perRow = 7;
    shapes.size = {118.0f, 118.0f};
    shapes.gap = 12.0f;
    shapes.bottom = 200.0f;
    shapes.name = "Shape";
    shapes.picture = [](int i) { return "cookie-button-" + std::to_string(i); };
    // The order has to follow the shape index, since layOut tints the button whose position in
    // this list equals the shape. The method name must match the one registered in reflect.
    for (SceneObject* button : addItemButtons(canvasObject, "Shapes", game, "CookieButtons", shapes))
        game.DalgonaButtons.push_back(button);

    WinPanelLook reward;
    reward.title = "Perfect cut!";
    reward.badge = "cookie-reward";
    reward.position = {0.0f, 260.0f};
    reward.titleColor = Color::white();
    reward.titlePlate = Color{0.45f, 0.22f, 0.05f, 0.9f};
    game.img = &addWinPanel(canvasObject, "Reward", reward);
}

}  // namespace

Template cookieCarvingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineCookieAssets();
        defineEffectAssets();
        Camera::addOrthographicMain(root, kCookieBackground);
        DalgonaManager& game = root.add<DalgonaManager>();

        SceneObject& table = root.addChild("Table");
        table.transform().setLocalPosition({0.0f, kCookieY - 0.9f, 1.0f});
        table.add<SpriteRenderer>(assets().sprite("cookie-table")).sortingOrder = -20;

        SceneObject& surface = root.addChild("TouchSurface");
        surface.transform().setLocalPosition({0.0f, kCookieY, 0.5f});
        // A square of side 5.3, reaching 0.3 past the cookie on each side, so a finger slightly
        // off the edge still steers the needle. The trigger switches it off when a cookie ends,
        // and layOut switches it on again.
        surface.add<BoxCollider2D>(Vec2{kCookieDiameter + 0.6f, kCookieDiameter + 0.6f}).isTrigger = true;
        game.DetectTouchController = &surface;

        SceneObject& cookie = root.addChild("Dalgona");
        cookie.transform().setLocalPosition({0.0f, kCookieY, 0.2f});
        cookie.add<SpriteRenderer>(assets().sprite("cookie-cookie")).sortingOrder = 0;
        game.Dalgona = &cookie;
        // Being children of the cookie, the shapes vanish with it when it breaks.
        SceneObject& shapes = cookie.addChild("Shapes");
        game.HidingPieces = &shapes;
        // Position i in DalgonaObjects has to be shape i, because layOut indexes the list with the
        // shape number.
        for (int i = 0; i < kCookieShapeCount; ++i) game.DalgonaObjects.push_back(&addShape(shapes, i));

        SceneObject& rest = root.addChild("NeedleRest");
        rest.transform().setLocalPosition(kNeedleRest);
        // A separate object keeps the rest position, as the needle itself moves away from it.
        game.RefNeedlepos = rest.transform();
        game.DalgonaNeedle = &addNeedle(root, game);
        game.DalgonaNeedle->get<DalgonaTrigger>()->pts2 = &addBreak(root);

        SceneObject& celebration = root.addChild("Completepts");
        celebration.transform().setLocalPosition({0.0f, kCookieY + 3.6f, -1.0f});
        addConfettiBurst(celebration, "Confetti", ConfettiLook{.width = 3.0f});
        // Completed restarts it when a shape comes free, so it must begin inactive.
        celebration.setActive(false);
        game.Completepts = &celebration;
        game.completeSound = addSound(root, "cookie-done");
        addInterface(root, game);
    });
}

}  // namespace tb
