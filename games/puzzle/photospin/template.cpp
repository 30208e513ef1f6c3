/*
 * Builds the whole picture game as one object tree: camera, board, sounds, manager, pictures with
 * their rings, celebration and interface. The manager is made first, and the helpers then fill its
 * lists and handles as they add objects. Pictures, glows, highlights and the celebration start
 * inactive. Buttons reach the manager and the completion behaviour through bindings by method
 * name, and ring textures are given as names for SpriteByName to look up later.
 */
#include "games/puzzle/photospin/template.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "common/kit/win_panel.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/photospin/completephotospine.h"
#include "games/puzzle/photospin/photo_spin_assets.h"
#include "games/puzzle/photospin/photo_spin_manager.h"
#include "games/puzzle/photospin/sprite_by_name.h"
#include "games/puzzle/photospin/sprite_rotator.h"

namespace tb {
namespace {

// Must equal the layer SpriteRotator tests on a press, or touches would find no ring.
constexpr int kRingLayer = 18;
constexpr float kPictureY = 0.5f;  // the picture sits a little high: the buttons below take more room than the bar
// Points per circle: a disc gets one every 5 degrees, and a ring with a hole gets 144 points in
// all.
constexpr int kOutlinePoints = 72;
constexpr int kEffectOrder = 40;  // over the rings
constexpr int kEdgeOrder = 20;    // over every ring, under the effects
constexpr float kThumbSize = 88.0f;
constexpr float kThumbGap = 10.0f;
constexpr float kRingButtonSize = 120.0f;
const Color kCream{1.0f, 0.97f, 0.90f, 1.0f};

// The ring's outline as one simple polygon: around the outer circle, then
// back around the inner one through a hair-thin cut (a disc has no inner).
std::vector<Vec2> ringOutline(float outer, float inner) {
    std::vector<Vec2> points;
    const float cut = inner > 0.0f ? 0.004f : 0.0f;  // radians left open for the cut
    const float span = 2.0f * kPi - cut;
    for (int i = 0; i < kOutlinePoints; ++i) {
        // With a cut, dividing by 71 puts the last point at 2 pi - 0.002, just short of the first
        // at 0.002. A disc divides by 72 instead, so its last point stops a full step before the
        // first and does not repeat it.
        const float a = cut * 0.5f + span * static_cast<float>(i) / static_cast<float>(kOutlinePoints - (cut > 0 ? 1 : 0));
        points.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    if (inner <= 0.0f) return points;
    // Walks the inner circle backwards from where the outer one ended, so the two joining edges
    // run along the cut and the outline does not cross itself.
    for (int i = kOutlinePoints - 1; i >= 0; --i) {
        const float a = cut * 0.5f + span * static_cast<float>(i) / static_cast<float>(kOutlinePoints - 1);
        points.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return points;
}

// A glint where a finger takes hold of a ring.
Template touchGlintTemplate() {
    return Template("Ring Glint", [](SceneObject& root) {
        definePhotoSpinAssets();
        // Longer than the longest startLifetime below (0.45), so the object outlives its glints.
        root.add<DestroyitAfterInterval>().Interval = 0.7f;
        ParticleSystem& glints = addParticleBurst(root, "Glints", "photospin-spark", 7, kEffectOrder);
        glints.shape = ParticleShape::Circle;
        glints.radius = 0.1f;
        glints.startSpeed = {0.6f, 1.6f};
        glints.startLifetime = {0.2f, 0.45f};
        glints.startSize = {0.15f, 0.35f};
        glints.startColor = Color{1.0f, 0.95f, 0.7f, 0.9f};
        glints.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    });
}

// Makes one ring: picture, touch shape, hidden glow and rotator all hang on the same object, so
// they turn together. The camera and the tick sound are shared by the rings.
void addRing(SceneObject& picture, int pictureIndex, int ring, Camera& camera, AudioSource& tick,
             const Template& glint) {
    SceneObject& o = picture.addChild("Ring " + std::to_string(ring + 1));
    o.setLayer(kRingLayer);
    o.add<SpriteRenderer>().sortingOrder = ring;
    // The renderer above is left without a sprite on purpose: SpriteByName fills an empty one, and
    // does so when it is enabled.
    o.add<SpriteByName>().spriteName = photoSpinRingName(pictureIndex, ring);
    // The touch shape follows the ring's own band, so a press in the hole falls through to the
    // ring that fills it rather than to this one.
    o.add<PolygonCollider2D>(ringOutline(kPictureRadius * ringOuterFraction(ring), kPictureRadius * ringInnerFraction(ring)));
    // A soft glow around the ring while it is the one that turns.
    SceneObject& edge = o.addChild("Edge");
    const float across = ringOuterFraction(ring);  // the glow picture is as wide as the whole picture
    // The edge is a child of the ring, so its scale is local: a ring reaching half the picture's
    // radius would get a glow scaled by 0.5.
    edge.transform().setLocalScale({across, across, 1.0f});
    edge.add<SpriteRenderer>(assets().sprite("photospin-edge")).sortingOrder = kEdgeOrder;
    edge.setActive(false);
    SpriteRotator& rotator = o.add<SpriteRotator>();
    rotator.currentCamera = camera;
    rotator.tickSound = tick;
    rotator.touchEffect = glint;
}

// Builds the pictures in index order. The same index n is later passed to selectSprite by the
// picture buttons, so the order of allSprites must stay in step with them.
void addPictures(SceneObject& root, PhotoSpinManager& manager, Camera& camera, AudioSource& tick) {
    SceneObject& pictures = root.addChild("Pictures");
    pictures.transform().setLocalPosition({0.0f, kPictureY, 0.0f});
    // One glint template serves the rings of all the pictures.
    const Template glint = touchGlintTemplate();
    for (int n = 0; n < kPhotoSpinPictures; ++n) {
        SceneObject& picture = pictures.addChild("Picture " + std::to_string(n + 1));
        for (int k = 0; k < kPhotoSpinRings; ++k) addRing(picture, n, k, camera, tick, glint);
        // Starts hidden, which also keeps the ring sprites of unseen pictures from being looked up
        // early.
        picture.setActive(false);
        manager.allSprites.push_back(&picture);
    }
}

// Confetti over the picture and a banner, until the next picture.
SceneObject& addCelebration(SceneObject& root) {
    SceneObject& confetti = root.addChild("confetti");
    confetti.transform().setLocalPosition({0.0f, kPictureY, -1.0f});
    addConfettiBurst(confetti, "Confetti Warm", {.a = {1.0f, 0.35f, 0.45f, 1}, .b = {1.0f, 0.75f, 0.25f, 1}, .width = 3.5f});
    addConfettiBurst(confetti, "Confetti Cool", {.a = {0.30f, 0.70f, 1.0f, 1}, .b = {0.45f, 0.95f, 0.55f, 1}, .width = 3.5f});
    SceneObject& banner = confetti.addChild("Banner");
    // Above the main canvas, whose order is 10, so the card is drawn over the buttons and the
    // hint. As a child of the confetti object, it is shown and hidden with it.
    banner.add<Canvas>().sortingOrder = 12;
    addWinPanel(banner, "Card", {.title = "Well done!", .message = "Tap Next for a new picture", .position = {0.0f, 560.0f}});
    confetti.setActive(false);
    return confetti;
}

// Adds the frame that marks a button as chosen and returns it, hidden, for the manager's selector
// list.
SceneObject& addHighlight(SceneObject& button) {
    SceneObject& highlight = ui::fill(button, "Highlight");
    ui::place(highlight, {0, 0}, {1, 1}, {}, {16.0f, 16.0f});
    // The frame lies over its button, so it must not be a raycast target or it would catch the
    // button's taps.
    ui::assetImage(highlight, "photospin-highlight").raycastTarget = false;
    highlight.setActive(false);
    return highlight;
}

void addPictureButtons(SceneObject& canvas, PhotoSpinManager& manager) {
    SceneObject& row = canvas.addChild("PictureButtons");
    // Thumbs plus the gaps between them: for ten pictures, 10 * 88 + 9 * 10 = 970.
    const float width = kPhotoSpinPictures * kThumbSize + (kPhotoSpinPictures - 1) * kThumbGap;
    ui::place(row, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 105.0f}, {width, kThumbSize});
    for (int n = 0; n < kPhotoSpinPictures; ++n) {
        SceneObject& button = row.addChild("Picture " + std::to_string(n + 1));
        // Places centres from the middle of the row. With a width of 970 the first is at -485 + 44
        // = -441, each next one is 98 further, and the tenth lands at 441, so the row is
        // symmetrical.
        ui::place(button, {0.5f, 0.5f}, {0.5f, 0.5f},
                  {-width * 0.5f + kThumbSize * 0.5f + n * (kThumbSize + kThumbGap), 0.0f}, {kThumbSize, kThumbSize});
        Image& face = ui::assetImage(button, "photospin-thumb-" + std::to_string(n));
        Button& press = button.add<Button>();
        press.targetGraphic = face;
        // Bound by name with the picture's index as the argument, so renaming the manager's method
        // means changing this string too.
        press.onClick.addBinding(manager, "selectSprite", n);
        manager.picturesSelectors.push_back(&addHighlight(button));
    }
}

// Lays the ring buttons from the left end of the row and the next button at its right end. The
// ring buttons speak to the manager, while next goes to the completion behaviour.
void addRingButtons(SceneObject& canvas, PhotoSpinManager& manager, Completephotospine& completion) {
    SceneObject& row = canvas.addChild("RingButtons");
    ui::place(row, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 265.0f}, {1000.0f, kRingButtonSize});
    for (int k = 0; k < kPhotoSpinRings; ++k) {
        SceneObject& button = row.addChild("Ring " + std::to_string(k + 1));
        // Centres are 142 apart, starting at 60: with four rings they are 60, 202, 344 and 486, so
        // the last ends at 546. The next button covers 700 to 1000 of the same row, which leaves
        // room for one more ring button but not two.
        ui::place(button, {0.0f, 0.5f}, {0.0f, 0.5f}, {kRingButtonSize * 0.5f + k * (kRingButtonSize + 22.0f), 0.0f},
                  {kRingButtonSize, kRingButtonSize});
        Image& face = ui::assetImage(button, "photospin-ringbutton-" + std::to_string(k));
        Button& press = button.add<Button>();
        press.targetGraphic = face;
        press.onClick.addBinding(manager, "selectCircle", k);
        // Pushed in ring order, matching the k given to selectCircle.
        manager.circleSelectors.push_back(&addHighlight(button));
    }
    Button& next = ui::button(row, "NextButton", "Next", {1.0f, 0.5f}, {-150.0f, 0.0f}, {300.0f, kRingButtonSize},
                              {0.25f, 0.62f, 0.55f, 1.0f}, 58);
    next.onClick.addBinding(completion, "next");
}

// Neither the plate nor its text is a raycast target, so the hint takes no taps while it shows.
SceneObject& addHint(SceneObject& canvas) {
    SceneObject& hint = canvas.addChild("Hint");
    ui::place(hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -290.0f}, {820.0f, 100.0f});
    ui::roundedImage(hint, {0.20f, 0.12f, 0.08f, 0.70f}).raycastTarget = false;
    ui::label(hint, "Line", "Turn the rings to fix the picture", 44, kCream).raycastTarget = false;
    return hint;
}

}  // namespace

Template photoSpinTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Comes first because the board, sounds and rings below ask for these assets by name.
        definePhotoSpinAssets();
        Camera& camera = Camera::addOrthographicMain(root, kPhotoSpinBackground);

        // Order -10 keeps the board beneath the rings, whose orders start at 0.
        SpriteRenderer& boardPicture = addSpriteChild(root, "Board", "photospin-board", {0.0f, kPictureY, 1.0f}, -10);

        SceneObject& sounds = root.addChild("Sounds");
        AudioSource& tick = addSoundChild(sounds, "Tick", "photospin-tick");
        AudioSource& select = addSoundChild(sounds, "Select", "photospin-select");
        AudioSource& win = addSoundChild(sounds, "Win", "photospin-win");

        SceneObject& managerObject = root.addChild("PhotoSpinManager");
        // Both behaviours must exist before the pictures and buttons are added, since those
        // helpers push into the manager's lists and bind to both.
        PhotoSpinManager& manager = managerObject.add<PhotoSpinManager>();
        Completephotospine& completion = managerObject.add<Completephotospine>();
        manager.photospinCamera = camera;
        manager.sr = boardPicture;
        manager.completion = completion;
        manager.selectSound = select;
        manager.winSound = win;
        addPictures(root, manager, camera, tick);
        manager.confetti = &addCelebration(root);

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        manager.hint = &addHint(canvas);
        addRingButtons(canvas, manager, completion);
        addPictureButtons(canvas, manager);
    });
}

}  // namespace tb
